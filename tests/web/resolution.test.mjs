// On a phone whose drawing cannot keep up, the page draws into fewer of its canvas's pixels,
// down to one per point, and the browser stretches them over the canvas: the canvas keeps its
// place on the page, the game its layout for the full device pixels, a touch lands where it
// falls, and nothing is resized in the trace.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { landscapePhone, openBrowser } from './browser.mjs';
import { GameTrace, gameWaitMs, is } from './game_page.mjs';
import { startStaticServer } from './static-server.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.WEB_SITE ?? path.join(repo, 'build-web/game/site');
// 844 x 390 points at three pixels a point: 2532 x 1170 pixels.
const phone = { ...landscapePhone, deviceScaleFactor: 3 };
const full = { width: 2532, height: 1170 };

// A phone on which filling pixels is what takes the time: each of the browser's frames first
// spends 45 ms when the canvas's store is whole, and less, in step, when it is smaller.
function slowFill(page) {
    return page.evaluateOnNewDocument(() => {
        const request = window.requestAnimationFrame.bind(window);
        window.requestAnimationFrame = (callback) => request((time) => {
            const canvas = document.getElementById('canvas');
            const whole = innerWidth * innerHeight * devicePixelRatio * devicePixelRatio;
            const share = canvas ? Math.min(1, canvas.width * canvas.height / whole) : 1;
            const until = performance.now() + 45 * share;
            while (performance.now() < until) { /* filling */ }
            callback(time);
        });
    });
}

function canvasNow(page) {
    return page.evaluate(() => {
        const canvas = document.getElementById('canvas');
        const box = canvas.getBoundingClientRect();
        return { store: [canvas.width, canvas.height], box: [box.width, box.height] };
    });
}

let server;
let session;
let trace;

before(async () => {
    let url;
    ({ server, url } = await startStaticServer({ root: site }));
    session = await openBrowser({ url: `${url}?trace=console`, viewport: phone, prepare: slowFill });
    trace = new GameTrace(session);
});

after(async () => {
    await session?.close();
    server?.close();
});

test('late frames draw into a smaller store; the page, the layout and the touches stay', async () => {
    await trace.next(is.scene('MainMenu'), gameWaitMs);
    let canvas = await canvasNow(session.page);
    for (let waited = 0; canvas.store[0] === full.width && waited < 30_000; waited += 250) {
        await new Promise((resolve) => setTimeout(resolve, 250));
        canvas = await canvasNow(session.page);
    }
    const [width, height] = canvas.store;
    assert.ok(width < full.width, `the store stayed whole: ${width} x ${height}`);
    assert.ok(width >= phone.width && height >= phone.height,
        `fewer than one pixel a point: ${width} x ${height}`);
    assert.ok(Math.abs(width / height - full.width / full.height) < 0.01,
        `the store is not the canvas's shape: ${width} x ${height}`);
    assert.deepEqual(canvas.box, [phone.width, phone.height]);

    // The middle of the page is the middle of the game's full window, y counted from below.
    await session.touchStart([{ x: phone.width / 2, y: phone.height / 2 }]);
    const began = await trace.next(is.input('began'));
    await session.touchEnd();
    const { x, y } = began.at(-1);
    assert.deepEqual({ x, y }, { x: full.width / 2, y: full.height / 2 });
    assert.ok(!trace.events.some((e) => e.ev === 'resize'), 'the game was resized');
});
