// The page on two shapes of screen: a 2.16:1 phone and a 4:3 tablet, both at twice the CSS
// pixels. On each the game looks as the desktop program draws it in a window of that shape
// and size; turning the phone into the tablet's shape keeps the running scene, fitted
// without distortion, and the next scene is built for the new shape; held upright, the page
// asks for the device to be turned.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { openBrowser } from './browser.mjs';
import {
    averageColour, Finger, framesDrawn, GameTrace, gameWaitMs, is, pictureDifference,
} from './game_page.mjs';
import { startStaticServer } from './static-server.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.WEB_SITE ?? path.join(repo, 'build-web/game/site');
const desktop = process.env.CHAAT_BINARY ?? path.join(repo, 'build/chaat-corner');
const tablet = { width: 1024, height: 768, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
                 isLandscape: true };
const upright = { ...tablet, width: 768, height: 1024, isLandscape: false };

// What the desktop program draws playing tests/web/scripts/NAME.script headless in a window
// of `size` pixels: the picture its last line takes.
function desktopPicture(name, size) {
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'chaat-shapes-'));
    try {
        execFileSync(desktop, ['--headless', '--size', size, '--script',
            path.join(repo, 'tests/web/scripts', `${name}.script`), '--shots', scratch,
            '--settings', path.join(scratch, 'settings.txt')], { stdio: ['ignore', 'pipe', 'pipe'] });
        return fs.readFileSync(path.join(scratch, `${name}.png`));
    } finally {
        fs.rmSync(scratch, { recursive: true, force: true });
    }
}

// Pictures of one scene differ by its moving parts only (measured: a mean of 3 and blocks of
// 25 at most); bars or a squashed picture differ by far more.
const alike = ({ mean, worst }) => mean < 5 && worst < 60;

let server;
let session;
let trace;

before(async () => {
    let url;
    ({ server, url } = await startStaticServer({ root: site }));
    session = await openBrowser({
        url: `${url}?trace=console&script=stretches/quick_front.script&fast`,
    });
    trace = new GameTrace(session);
});

after(async () => {
    await session?.close();
    server?.close();
});

test('on a 2.16:1 phone the dish screen fills the page as in a window of that shape', async () => {
    await session.waitForConsoleLine('chaat-corner: the script has ended', gameWaitMs);
    await framesDrawn(session.page);
    const shot = await session.screenshot();
    const difference = await pictureDifference(session.page, shot,
        desktopPicture('dish_screen', '1688x780'));
    assert.ok(alike(difference), `the phone's picture is not the window's: ${JSON.stringify(difference)}`);
});

test('turned to 4:3, the running scene is fitted whole and the next is built for 4:3', async () => {
    const phone = await session.screenshot();
    await session.page.setViewport(tablet);
    const resized = await trace.next((e) => e.ev === 'resize');
    assert.deepEqual(resized.at(-1), { t: resized.at(-1).t, ev: 'resize', width: 2048, height: 1536 });
    assert.ok(!resized.some((e) => e.ev === 'scene'), 'the running scene was kept');
    await framesDrawn(session.page);
    const fitted = await session.screenshot();
    // 1688 x 780 scaled by 2048 / 1688 is 946 pixels high: bars of 295 above and below.
    const bar = 295;
    for (const rows of [[0, 0, 2048, bar - 5], [0, 1536 - bar + 5, 2048, bar - 5]]) {
        assert.deepEqual(await averageColour(session.page, fitted, rows), [0, 0, 0]);
    }
    const middle = await pictureDifference(session.page, fitted, phone,
        { from: { a: [0, bar + 1, 2048, 1536 - 2 * bar - 2], b: [0, 0, 1688, 780] } });
    assert.ok(alike(middle), `the fitted scene is not the phone's: ${JSON.stringify(middle)}`);

    // The Sev Puri button where the fit shows it: (923, 260) of the design on the phone's
    // scene, scaled and moved down by the bar.
    const k = 2048 / 1688;
    const button = { x: (923 * 1688 / 1136) * k / 2, y: (1536 - (bar + 260 * 780 / 640 * k)) / 2 };
    await new Finger(session, trace).tapUntil(button, (e) => e.ev === 'level' && e.value === 3);
    await trace.next(is.scene('PlayArea'));
    await framesDrawn(session.page);
    // Its opening title grows from nothing in the middle; where a scene built for the old
    // shape would leave bars, the backdrop is drawn as the desktop draws it at 4:3.
    const shot = await session.screenshot();
    const window = desktopPicture('kitchen_opening', '2048x1536');
    for (const band of [[0, 0, 2048, 400], [0, 1136, 2048, 400]]) {
        const kitchen = await pictureDifference(session.page, shot, window,
            { cols: 32, rows: 6, from: { a: band, b: band } });
        assert.ok(alike(kitchen), `the kitchen is not built for 4:3: ${JSON.stringify(kitchen)}`);
    }
});

test('held upright, the page shows the turn picture and the game waits for the turn', async () => {
    await session.page.setViewport(upright);
    await framesDrawn(session.page);
    // The canvas keeps its landscape place; its store of pixels, which late frames may have
    // made smaller, keeps the landscape shape.
    const page = await session.page.evaluate(() => {
        const canvas = document.getElementById('canvas');
        const box = canvas.getBoundingClientRect();
        return {
            turn: getComputedStyle(document.getElementById('turn')).display,
            game: getComputedStyle(document.getElementById('stage')).visibility,
            canvas: [box.width, box.height],
            storeShape: Math.round(canvas.width / canvas.height * 3),
        };
    });
    assert.deepEqual(page, { turn: 'flex', game: 'hidden', canvas: [1024, 768], storeShape: 4 });
    await session.page.setViewport(tablet);
    // The kitchen's opening goes on: its title overlay gives way to touch.
    await trace.next(is.touchOn);
    assert.ok(!trace.events.some((e) => e.ev === 'resize' && e.height !== 1536),
        'turning the device upright and back resized nothing');
});
