// The game's page in headless Chromium, played by touch as a child plays it on a phone: from
// launch through the main menu and the dish screen into the kitchen and through the dough,
// then the music switched off and the setting found again after a reload. The game answers
// through its trace, which the page writes to the console.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { landscapePhone, openBrowser } from './browser.mjs';
import { Finger, GameTrace, gameWaitMs, is, pagePoints } from './game_page.mjs';
import { startStaticServer } from './static-server.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.WEB_SITE ?? path.join(repo, 'build-web/game/site');

// The settings file's record in the browser's storage: the page's folder on IndexedDB.
async function storedSettings(page) {
    return page.evaluate(() => new Promise((resolve, reject) => {
        const open = indexedDB.open('/chaat-corner');
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
            const store = open.result.transaction('FILE_DATA').objectStore('FILE_DATA');
            const get = store.get('/chaat-corner/settings.txt');
            get.onerror = () => reject(get.error);
            get.onsuccess = () => {
                open.result.close();
                resolve(get.result ? new TextDecoder().decode(get.result.contents) : null);
            };
        };
    }));
}

// Replaces the text of that record, as an earlier visit might have left it.
async function storeSettings(page, text) {
    return page.evaluate((text) => new Promise((resolve, reject) => {
        const open = indexedDB.open('/chaat-corner');
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
            const transaction = open.result.transaction('FILE_DATA', 'readwrite');
            const store = transaction.objectStore('FILE_DATA');
            const key = '/chaat-corner/settings.txt';
            const get = store.get(key);
            get.onsuccess = () => store.put({ ...get.result, timestamp: new Date(),
                                              contents: new TextEncoder().encode(text) }, key);
            transaction.oncomplete = () => {
                open.result.close();
                resolve();
            };
            transaction.onerror = () => reject(transaction.error);
        };
    }), text);
}

let server;
let session;
let trace;
let finger;
const at = pagePoints(landscapePhone);

before(async () => {
    let url;
    ({ server, url } = await startStaticServer({ root: site }));
    // The reload below holds the program back on the network, which the site's service worker
    // would answer from what it kept.
    session = await openBrowser({
        url: `${url}?trace=console`,
        prepare: (page) => page.setBypassServiceWorker(true),
    });
    trace = new GameTrace(session);
    finger = new Finger(session, trace);
});

after(async () => {
    await session?.close();
    server?.close();
});

test('the page fills the screen at the device pixel ratio and launches the game', async () => {
    const passed = await trace.next(is.scene('LoadingScreen'));
    assert.ok(passed.some((e) => e.ev === 'scene'), 'the loading screen is the first scene');
    await trace.next((e) => e.ev === 'music' && e.op === 'play' && e.file === 'MainSound.mp3');
    assert.equal(await session.page.title(), 'Chaat Corner');
    const canvas = await session.page.evaluate(() => {
        const c = document.getElementById('canvas');
        return { width: c.width, height: c.height, page: [innerWidth, innerHeight] };
    });
    assert.deepEqual(canvas, { width: 1688, height: 780, page: [844, 390] });
});

test('touch and mouse take a child from the menu through the dish screen into the kitchen',
    async () => {
        await trace.next(is.scene('MainMenu'));
        await trace.next(is.touchOn);
        // The play button by mouse, the rest by touch.
        // Whole page pixels: the browser reports the mouse to SDL in whole CSS pixels.
        await session.click(423, 269);
        const clicked = await trace.next(is.sound('PlayButton.mp3'));
        assert.deepEqual(clicked.filter(is.input('began')).map((e) => [e.x, e.y]),
            [[846, 242]], 'the click lands in window pixels, y up');
        await trace.next(is.scene('LevelScreen'));
        await trace.next(is.touchOn);
        // A touch the browser takes away ends cancelled.
        await session.touchStart([at.stretched(554, 500)]);
        await trace.next(is.input('began'));
        await session.touchCancel();
        await trace.next(is.input('cancelled'));
        await finger.tapUntil(at.stretched(923, 260), (e) => e.ev === 'level' && e.value === 3);
        await trace.next(is.scene('PlayArea'));
    });

test('the dough is made by touch: flour, salt and suji dragged, water poured, dough stirred',
    async () => {
        const bowl = at.centred(568, 455);
        await trace.next(is.step(1));
        await finger.tapUntil(at.stretched(1095, 180), is.step(2));
        await trace.next(is.step(3));
        await finger.drag(at.stretched(950, 276), bowl, 3);
        await trace.next(is.step(5));
        await finger.drag(at.stretched(950, 224), bowl, 5);
        await trace.next(is.step(6));
        await finger.drag(at.stretched(950, 224), bowl, 6);
        await trace.next(is.step(4));
        await finger.tapUntil(at.stretched(930, 255), is.step(0));
        await trace.next(is.step(7));
        await finger.drag(at.stretched(950, 224), bowl, 7);
        await trace.next(is.step(8));

        const events = trace.events;
        assert.deepEqual(events.filter((e) => e.ev === 'scene').map((e) => e.name),
            ['LoadingScreen', 'MainMenu', 'LevelScreen', 'PlayArea']);
        assert.deepEqual(events.filter((e) => e.ev === 'step').map((e) => [e.stepIndex, e.dragMode]), [
            [0, 0], [1, 0], [2, 0], [3, 0], [3, 3], [0, 0], [5, 0], [5, 5], [0, 0], [6, 0],
            [6, 6], [0, 0], [4, 0], [0, 0], [7, 0], [7, 7], [0, 0], [8, 0],
        ]);
        const kitchen = events.slice(events.findIndex(is.scene('PlayArea')));
        const praise = new Set(['Excellent.mp3', 'thatsGreat.mp3', 'awesome1.mp3',
            'excellent_01.mp3', 'fantastic.mp3', 'good_job_01.mp3', 'nice.mp3', 'Awesome.mp3',
            'perfect-04.mp3', 'Superb.mp3', 'well_done_01.mp3', 'woow_01.mp3']);
        const sounds = kitchen.filter((e) => e.ev === 'sound').map((e) => e.file);
        const pick = '10 - tools selcet.mp3';
        const powder = [pick, 'add_powder.mp3', 'add_powder.mp3', 'praise'];
        assert.deepEqual(sounds.map((file) => (praise.has(file) ? 'praise' : file)), [
            'all star .mp3', 'next.mp3', 'pop_up_open.mp3', 'say_add_ingredients.mp3',
            'pop_up_close.mp3',
            ...powder, ...powder, ...powder,
            'add_water.mp3', 'add_water.mp3', 'praise',
            pick, 'praise',
        ]);
    });

test('the page hidden is the game in the background, and shown again its return', async () => {
    await session.hidePage();
    // A hidden page gets no frames: the game hears of it at once all the same.
    await trace.next((e) => e.ev === 'lifecycle' && e.op === 'background');
    await session.showPage();
    await trace.next((e) => e.ev === 'lifecycle' && e.op === 'foreground');
});

// The storage answers when it will: its line may come before the last trace line a tap waits
// for, and be passed by that wait. Waits for it unless it came after the first `from` lines.
async function settingsStored(from) {
    const stored = 'chaat-corner: settings stored';
    if (session.consoleLines().slice(from).includes(stored)) return;
    await session.waitForConsoleLine(stored, gameWaitMs);
}

test('the music switched off is stored, survives a reload and is read at the next launch',
    async () => {
        await finger.tapUntil(at.stretched(70, 570), is.sound('PlayButton.mp3'));
        await trace.next(is.touchOn);
        const beforeSwitch = session.consoleLines().length;
        const switched = await finger.tapUntil(at.stretched(250, 570),
            (e) => e.ev === 'setting' && e.key === 'SoundOn' && e.value === false);
        assert.ok(switched.some((e) => e.ev === 'music' && e.op === 'pause'), 'the music stops');
        await settingsStored(beforeSwitch);
        assert.equal(await storedSettings(session.page), 'SoundOn=false\n');

        // The program waits while the test looks at what the reloaded page finds stored.
        const release = await session.holdRequests(/chaat-corner\.js$/);
        await session.reload({ waitUntil: 'domcontentloaded' });
        assert.equal(await storedSettings(session.page), 'SoundOn=false\n');
        // A line no launch writes: it is kept only if the game reads the stored text.
        await storeSettings(session.page, 'Kept=true\nSoundOn=false\n');
        const beforeLaunch = session.consoleLines().length;
        await release();
        await trace.next(is.scene('LoadingScreen'));
        await settingsStored(beforeLaunch);
        // Every launch switches the music on again.
        assert.equal(await storedSettings(session.page), 'Kept=true\nSoundOn=true\n');
    });
