// What a parent sees while the game arrives: a bar over the loading picture that fills with
// the download; a file that fails named in a message with a button that tries again, the
// retry fetching only what is missing, in the same page; a storage that never answers holds
// the start for 3 s from the page's opening, while the program still downloads.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { openBrowser } from './browser.mjs';
import { GameTrace, gameWaitMs, is } from './game_page.mjs';
import { startStaticServer } from './static-server.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.WEB_SITE ?? path.join(repo, 'build-web/game/site');

// What the page shows over the loading picture.
async function loadingView(page) {
    return page.evaluate(() => {
        const shown = (id) => getComputedStyle(document.getElementById(id)).display !== 'none';
        return {
            progress: shown('progress') ? Number(document.getElementById('progress')
                .getAttribute('aria-valuenow')) : null,
            failure: shown('failure') ? document.getElementById('failure-detail').textContent : null,
        };
    });
}

let server;
let control;
let url;

before(async () => {
    ({ server, url, control } = await startStaticServer({ root: site }));
});

after(() => {
    server?.closeAllConnections();
    server?.close();
});

const failures = [
    {
        name: 'the pack\'s download breaks half way',
        file: '/chaat-corner.data',
        fault: { cutAfter: 1_000_000 },
        said: 'chaat-corner.data: the connection broke',
    },
    {
        name: 'the program answers 404',
        file: '/chaat-corner.wasm',
        fault: { status: 404 },
        said: 'chaat-corner.wasm: the server answered 404',
    },
];

for (const { name, file, fault, said } of failures) {
    test(`${name}: the message and its button, and the retry reaches the menu`, async () => {
        const asked = [];
        let broken = true;
        control.fault = (requested) => {
            asked.push(requested);
            return broken && requested === file ? fault : null;
        };
        const session = await openBrowser({ url: `${url}?trace=console` });
        try {
            assert.equal(await session.waitForConsoleLine(/^chaat-corner: cannot load/, gameWaitMs),
                `chaat-corner: cannot load the game: ${said}`);
            const failed = await loadingView(session.page);
            assert.equal(failed.failure, said);
            assert.ok(failed.progress > 0 && failed.progress < 100,
                `the bar shows what arrived: ${failed.progress}`);

            broken = false;
            asked.length = 0;
            await session.page.evaluate(() => {
                window.sameDocument = true;
            });
            const button = await session.page.$('#retry');
            const box = await button.boundingBox();
            await session.tap(box.x + box.width / 2, box.y + box.height / 2);
            await new GameTrace(session).next(is.scene('MainMenu'));
            assert.deepEqual(asked.filter((f) => f.startsWith('/chaat-corner.')), [file],
                'only the failed file is fetched again');
            assert.equal(await session.page.evaluate(() => window.sameDocument), true,
                'the page was not reloaded');
            assert.deepEqual(await loadingView(session.page), { progress: null, failure: null });
        } finally {
            await session.close();
        }
    });
}

// IndexedDB's open made silent: `lateMs` null never answers, else the real answer comes that late.
function silentStorage(lateMs) {
    return (page) => page.evaluateOnNewDocument((lateMs) => {
        const open = IDBFactory.prototype.open;
        IDBFactory.prototype.open = function (...args) {
            const late = {};
            if (lateMs === null) return late;
            setTimeout(() => {
                const request = open.apply(this, args);
                for (const field of ['result', 'error', 'transaction']) {
                    Object.defineProperty(late, field, { get: () => request[field] });
                }
                for (const type of ['upgradeneeded', 'success', 'error', 'blocked']) {
                    request[`on${type}`] = (event) => late[`on${type}`]?.(event);
                }
            }, lateMs);
            return late;
        };
    }, lateMs);
}

for (const { name, lateMs } of [
    { name: 'never answers', lateMs: null },
    { name: 'answers after 4.5 s', lateMs: 4_500 },
]) {
    test(`a storage that ${name}: the menu comes within 5 s of the program`, async () => {
        // The pack takes a while to come, as on a phone; the storage is asked meanwhile.
        const arrivesMs = 1500;
        let asked = 0;
        control.fault = (file) => {
            if (file !== '/chaat-corner.data') return null;
            asked = Date.now();
            return { delayMs: arrivesMs };
        };
        const session = await openBrowser({ prepare: silentStorage(lateMs) });
        try {
            await session.goto(`${url}?trace=console`);
            assert.match(await session.waitForConsoleLine(/^chaat-corner: the browser's storage/,
                gameWaitMs), /did not answer within 3 s: playing without the stored setting/);
            const trace = new GameTrace(session);
            await trace.next(is.scene('MainMenu'), gameWaitMs);
            const menuMs = Date.now() - (asked + arrivesMs);
            assert.ok(menuMs < 5_000, `the menu came ${menuMs} ms after the program had arrived`);
            // Whatever the storage says later changes nothing: the game plays on.
            await trace.next(is.touchOn);
            await new Promise((resolve) => setTimeout(resolve, 1_000));
            const said = session.consoleLines();
            assert.deepEqual(said.filter((line) => /^pageerror|settings stored/.test(line)), []);
        } finally {
            await session.close();
        }
    });
}
