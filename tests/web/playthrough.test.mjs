// The three play-throughs played in the page, unpaced, on a phone of 844 x 390 points at three
// device pixels a point, write the very trace the desktop program writes playing them headless
// in a window of the same pixels: the same lines, byte for byte, labels measured alike.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { landscapePhone, openBrowser } from './browser.mjs';
import { gameWaitMs, traceEvent } from './game_page.mjs';
import { startStaticServer } from './static-server.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.WEB_SITE ?? path.join(repo, 'build-web/game/site');
const desktop = process.env.CHAAT_BINARY ?? path.join(repo, 'build/chaat-corner');
const phone = { ...landscapePhone, deviceScaleFactor: 3 };

function desktopTrace(script) {
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'chaat-desktop-'));
    try {
        const out = execFileSync(desktop, ['--headless', '--size', '2532x1170', '--script',
            path.join(repo, 'scripts', script), '--trace', '-',
            '--settings', path.join(scratch, 'settings.txt')],
        { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'], maxBuffer: 1 << 28 });
        return out.split('\n').filter((line) => traceEvent(line));
    } finally {
        fs.rmSync(scratch, { recursive: true, force: true });
    }
}

let server;
let url;

before(async () => {
    ({ server, url } = await startStaticServer({ root: site }));
});

after(() => server?.close());

for (const script of ['pani_puri.script', 'dahi_puri.script', 'sev_puri.script']) {
    test(`${script} writes the desktop's trace in the page`, async () => {
        const session = await openBrowser({
            url: `${url}?trace=console&script=${script}&fast`, viewport: phone,
        });
        try {
            const ended = await session.waitForConsoleLine(
                (line) => line.startsWith('chaat-corner: ') && /script/.test(line), gameWaitMs * 4);
            assert.equal(ended, 'chaat-corner: the script has ended');
            const page = session.consoleLines().filter((line) => traceEvent(line));
            const expected = desktopTrace(script);
            const differs = page.findIndex((line, i) => line !== expected[i]);
            assert.ok(differs === -1 && page.length === expected.length,
                `line ${differs + 1} of ${expected.length}: the page wrote\n  ${page[differs]}\n` +
                `the desktop\n  ${expected[differs]}`);
        } finally {
            await session.close();
        }
    });
}
