// The page as an installed app: Chromium finds nothing against installing it, its icons load,
// a launch without a network plays from what the first visit kept, and a new build of the site
// is taken whole at the launch after it has arrived whole, never part of it, never mid-game.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { landscapePhone, openBrowser } from './browser.mjs';
import { Finger, GameTrace, gameWaitMs, is, pagePoints } from './game_page.mjs';
import { startStaticServer } from './static-server.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.WEB_SITE ?? path.join(repo, 'build-web/game/site');
const at = pagePoints(landscapePhone);

// The page's service worker: the state of its active, waiting and installing builds.
async function workers(page) {
    return page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        return {
            controlled: Boolean(navigator.serviceWorker.controller),
            active: registration?.active?.state ?? null,
            waiting: registration?.waiting?.state ?? null,
            installing: registration?.installing?.state ?? null,
        };
    });
}

async function waitForWorkers(page, expected, timeoutMs = gameWaitMs) {
    const start = Date.now();
    for (;;) {
        const state = await workers(page);
        if (Object.entries(expected).every(([key, value]) => state[key] === value)) return state;
        if (Date.now() - start > timeoutMs) {
            assert.fail(`the service worker never came to ${JSON.stringify(expected)}: ` +
                JSON.stringify(state));
        }
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
}

// Which build's files the running page has: the mark its page and its program carry (none
// for the first build).
async function runningBuild(page) {
    return page.evaluate(() => ({
        page: document.querySelector('meta[name="test-build"]')?.content ?? 'first',
        program: window.testBuild ?? 'first',
    }));
}

// A copy of the site, its page and program marked as build `mark` and its pack changed, made one
// build again by the site's own tool. The changed files are served as they are, uncompressed.
function markedSite(from, mark) {
    const to = fs.mkdtempSync(path.join(os.tmpdir(), `chaat-site-${mark}-`));
    fs.cpSync(from, to, { recursive: true });
    const page = path.join(to, 'index.html');
    fs.writeFileSync(page, fs.readFileSync(page, 'utf8')
        .replace(/<meta name="test-build"[^>]*>\n?/, '')
        .replace('<title>', `<meta name="test-build" content="${mark}">\n<title>`));
    fs.appendFileSync(path.join(to, 'chaat-corner.js'), `\nwindow.testBuild = '${mark}';\n`);
    // Bytes after the pack's last file, which the program never reads.
    fs.appendFileSync(path.join(to, 'chaat-corner.data'), mark);
    execFileSync('node', [path.join(repo, 'tools/web/offline-site.mjs'), to]);
    for (const file of ['index.html', 'chaat-corner.js', 'chaat-corner.data', 'service-worker.js']) {
        for (const suffix of ['.br', '.gz']) fs.rmSync(path.join(to, file + suffix));
    }
    return to;
}

// A browser on its own copy of the site's server, that has made its first visit: the site is
// kept, and the page is left (so that it draws nothing while the other tests run).
async function firstVisit() {
    const { server, url, control } = await startStaticServer({ root: site });
    const session = await openBrowser({ url: `${url}?trace=console` });
    await new GameTrace(session).next(is.scene('LoadingScreen'));
    await waitForWorkers(session.page, { active: 'activated' });
    return { server, control, session };
}

async function closeAll({ server, session }) {
    await session?.close();
    server?.closeAllConnections();
    server?.close();
}

// A browser looks for a new build of a kept site at most once a minute (and not in the first
// minute after it starts), so the browsers of the new builds make their first visits together,
// at the start, and their launches are pages reopened in the running browser.
const scratch = [];
let installed;
let updated;
let interrupted;

before(async () => {
    [installed, updated, interrupted] = await Promise.all([firstVisit(), firstVisit(), firstVisit()]);
    for (const { session } of [updated, interrupted]) await session.page.goto('about:blank');
});

after(async () => {
    await Promise.all([installed, updated, interrupted].map(closeAll));
    for (const folder of scratch) fs.rmSync(folder, { recursive: true, force: true });
});

test('Chromium finds nothing against installing the page, and every icon loads', async () => {
    const { session } = installed;
    const { installabilityErrors } = await session.devtools('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);

    const icons = await session.page.evaluate(async () => {
        const manifest = await (await fetch('manifest.webmanifest')).json();
        const named = manifest.icons.map((icon) => [icon.src, icon.sizes]);
        for (const link of document.querySelectorAll('link[rel="icon"], link[rel="apple-touch-icon"]')) {
            named.push([link.getAttribute('href'), link.getAttribute('sizes')]);
        }
        return Promise.all(named.map(([src, sizes]) => new Promise((resolve) => {
            const image = new Image();
            image.onload = () => resolve([src, sizes, `${image.naturalWidth}x${image.naturalHeight}`]);
            image.onerror = () => resolve([src, sizes, 'failed']);
            image.src = src;
        })));
    });
    assert.equal(icons.length, 5);
    for (const [src, sizes, loaded] of icons) assert.equal(loaded, sizes, src);
});

test('with the network off, a reload reaches the menu and a child plays into a kitchen',
    async () => {
        const { session, control } = installed;
        control.fault = () => ({ offline: true });
        await session.reload();
        const trace = new GameTrace(session);
        const finger = new Finger(session, trace);
        await trace.next(is.scene('MainMenu'));
        await trace.next(is.touchOn);
        await finger.tapUntil(at.stretched(568, 300), is.sound('PlayButton.mp3'));
        await trace.next(is.scene('LevelScreen'));
        await trace.next(is.touchOn);
        await finger.tapUntil(at.stretched(923, 260), (e) => e.ev === 'level' && e.value === 3);
        await trace.next(is.scene('PlayArea'));
        assert.equal((await workers(session.page)).controlled, true);
    });

test('a new build is fetched while the old one plays, and the next launch runs only its files',
    async () => {
        const { session, control } = updated;
        const second = markedSite(site, 'second');
        scratch.push(second);
        control.serve(second);
        await session.reopen();
        assert.deepEqual(await runningBuild(session.page), { page: 'first', program: 'first' });
        await waitForWorkers(session.page, { controlled: true, waiting: 'installed' });
        assert.deepEqual(await runningBuild(session.page), { page: 'first', program: 'first' },
            'the game in progress keeps its build');

        await session.reopen();
        await new GameTrace(session).next(is.scene('LoadingScreen'));
        assert.deepEqual(await runningBuild(session.page), { page: 'second', program: 'second' });
        await waitForWorkers(session.page, { active: 'activated', waiting: null });
        const caches = await session.page.evaluate(() => caches.keys());
        assert.equal(caches.length, 1, `the old build's cache is gone: ${caches}`);
    });

test('a launch interrupted half way through fetching a new build still runs the old one whole',
    async () => {
        const { session, control, server } = interrupted;
        const second = markedSite(site, 'second');
        scratch.push(second);
        control.serve(second);
        const pack = fs.statSync(path.join(second, 'chaat-corner.data')).size;
        let stalled = false;
        control.fault = (file) => {
            if (file !== '/chaat-corner.data') return null;
            stalled = true;
            return { stallAfter: Math.floor(pack / 2) };
        };
        await session.reopen();
        while (!stalled) await new Promise((resolve) => setTimeout(resolve, 100));
        assert.equal((await workers(session.page)).installing, 'installing');

        // The browser closed half way through the pack: the next launch has the first build,
        // whole.
        await session.relaunch();
        await new GameTrace(session).next(is.scene('MainMenu'));
        assert.deepEqual(await runningBuild(session.page), { page: 'first', program: 'first' });
        assert.equal((await workers(session.page)).waiting, null);
        server.closeAllConnections();
    });
