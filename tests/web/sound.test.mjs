// Sound under the browser's own rule: nothing may sound before a gesture on the page. The
// game's launch starts the music all the same; the first touch starts the page's audio, and
// the music is heard from then on.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { openBrowser } from './browser.mjs';
import { GameTrace, gameWaitMs, is } from './game_page.mjs';
import { startStaticServer } from './static-server.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.WEB_SITE ?? path.join(repo, 'build-web/game/site');

const audioState = (page) => page.evaluate(() => Module.SDL2.audioContext.state);
const audioTime = (page) => page.evaluate(() => Module.SDL2.audioContext.currentTime);

let server;
let session;

before(async () => {
    let url;
    ({ server, url } = await startStaticServer({ root: site }));
    session = await openBrowser({ url: `${url}?trace=console`, autoplay: false });
});

after(async () => {
    await session?.close();
    server?.close();
});

test('the music started at launch is heard from the first touch on', async () => {
    const trace = new GameTrace(session);
    await trace.next(is.scene('LoadingScreen'));
    await trace.next((e) => e.ev === 'music' && e.op === 'play' && e.file === 'MainSound.mp3');
    assert.equal(await audioState(session.page), 'suspended', 'no sound before a gesture');
    assert.ok(!session.consoleLines().includes('chaat-corner: sound on'));

    await session.tap(400, 200);
    await session.waitForConsoleLine('chaat-corner: sound on', gameWaitMs);
    assert.equal(await audioState(session.page), 'running');
    const started = await audioTime(session.page);
    // The menu's buttons come on a few seconds of game time later.
    await trace.next(is.touchOn);
    assert.ok(await audioTime(session.page) > started, 'the audio runs on');
});

// The loudest sample the page sends to its speakers over about a second, of 1.
const loudestSample = (page) => page.evaluate(() => new Promise((resolve) => {
    const context = Module.SDL2.audioContext;
    const analyser = context.createAnalyser();
    analyser.fftSize = 2048;
    Module.SDL2.audio.scriptProcessorNode.connect(analyser);
    const samples = new Float32Array(analyser.fftSize);
    let loudest = 0;
    let rounds = 0;
    const timer = setInterval(() => {
        analyser.getFloatTimeDomainData(samples);
        for (const s of samples) loudest = Math.max(loudest, Math.abs(s));
        if (++rounds < 20) return;
        clearInterval(timer);
        Module.SDL2.audio.scriptProcessorNode.disconnect(analyser);
        resolve(loudest);
    }, 50);
}));

test('the page\'s audio carries the tune, decoded and mixed by the game itself', async () => {
    // The tune peaks at 0.42 of full scale and plays at 40/128 of that.
    const loudest = await loudestSample(session.page);
    assert.ok(loudest > 0.05, `the loudest sample was ${loudest}`);
    assert.ok(loudest < 0.2, `the loudest sample was ${loudest}`);
});

test('audio the system stopped, as a locked phone stops it, starts again at the next touch',
    async () => {
        await session.page.evaluate(() => Module.SDL2.audioContext.suspend());
        assert.equal(await audioState(session.page), 'suspended');
        // A corner of the menu where no button lies.
        await session.tap(10, 380);
        await session.waitForConsoleLine('chaat-corner: sound on', gameWaitMs);
        assert.equal(await audioState(session.page), 'running');
    });
