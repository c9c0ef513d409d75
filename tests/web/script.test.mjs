// A play-through stretch named by the page's address, played unpaced in the browser, writes
// the same scene and step lines, at the same simulated times, as the desktop program playing
// it headless with the same seed.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { openBrowser } from './browser.mjs';
import { gameWaitMs, traceEvent } from './game_page.mjs';
import { startStaticServer } from './static-server.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.WEB_SITE ?? path.join(repo, 'build-web/game/site');
const desktop = process.env.CHAAT_BINARY ?? path.join(repo, 'build/chaat-corner');
const stretch = 'stretches/launch_to_kitchen_sev_puri.script';
const seed = 3;

const sceneAndStep = (e) => e.ev === 'scene' || e.ev === 'step';

function desktopTrace() {
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'chaat-desktop-'));
    try {
        const out = execFileSync(desktop, ['--headless', '--seed', String(seed), '--script',
            path.join(repo, 'scripts', stretch), '--trace', '-',
            '--settings', path.join(scratch, 'settings.txt')],
        { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
        return out.split('\n').map(traceEvent).filter(Boolean);
    } finally {
        fs.rmSync(scratch, { recursive: true, force: true });
    }
}

let server;
let session;
let url;

before(async () => {
    ({ server, url } = await startStaticServer({ root: site }));
    session = await openBrowser({
        url: `${url}?seed=${seed}&trace=console&script=${stretch}&fast`,
    });
});

after(async () => {
    await session?.close();
    server?.close();
});

test('the stretch plays to its end in the page and matches the desktop trace', async () => {
    const ended = await session.waitForConsoleLine(
        (line) => line.startsWith('chaat-corner: ') && /script/.test(line), gameWaitMs * 3);
    assert.equal(ended, 'chaat-corner: the script has ended');
    const page = session.consoleLines().map(traceEvent).filter(Boolean);
    assert.deepEqual(page.filter(sceneAndStep), desktopTrace().filter(sceneAndStep));
    assert.ok(page.some((e) => e.ev === 'scene' && e.name === 'PlayArea'), 'it reached the kitchen');
});

test('a script that cannot be had is named on the console, and a person plays', async () => {
    const cases = [
        ['../index.html',
            "chaat-corner: script needs a plain name under the scripts folder, not '../index.html' (left out)"],
        ['stretches/missing.script', "chaat-corner: cannot fetch the script 'scripts/stretches/missing.script'"],
    ];
    for (const [name, said] of cases) {
        await session.goto(`${url}?trace=console&script=${encodeURIComponent(name)}`);
        assert.equal(await session.waitForConsoleLine(/^chaat-corner: (script|cannot)/, gameWaitMs),
            said);
        await session.waitForConsoleLine((line) => traceEvent(line)?.ev === 'scene', gameWaitMs);
    }
});
