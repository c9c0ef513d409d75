// The page on a child's phone: the screen kept awake while the game is seen and let go while
// it is hidden, full screen and a landscape lock asked for at the first touch (refusals
// absorbed), and held upright the game waits in silence, its sound starting when turned.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { landscapePhone, openBrowser } from './browser.mjs';
import { GameTrace, gameWaitMs, is } from './game_page.mjs';
import { startStaticServer } from './static-server.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.WEB_SITE ?? path.join(repo, 'build-web/game/site');
const upright = { ...landscapePhone, width: 390, height: 844, isLandscape: false };

// Every call the page makes for full screen, the orientation lock and the wake lock, in
// `window.deviceCalls`; the browser's own answers stand.
function watchDeviceCalls(page) {
    return page.evaluateOnNewDocument(() => {
        window.deviceCalls = [];
        const watch = (owner, method, name) => {
            const real = owner?.prototype?.[method];
            if (!real) return;
            owner.prototype[method] = function (...args) {
                window.deviceCalls.push(name);
                return real.apply(this, args);
            };
        };
        watch(Element, 'requestFullscreen', 'fullscreen');
        watch(globalThis.ScreenOrientation, 'lock', 'orientation');
        watch(globalThis.WakeLock, 'request', 'wake lock');
    });
}

// The page's sound as it leaves for the speakers: an analyser beside every connection to the
// output, in `window.outputLevel()` (the largest sample of its last block).
function listenToOutput(page) {
    return page.evaluateOnNewDocument(() => {
        const connect = AudioNode.prototype.connect;
        const analysers = [];
        AudioNode.prototype.connect = function (target, ...rest) {
            if (target instanceof AudioDestinationNode) {
                const analyser = this.context.createAnalyser();
                connect.call(this, analyser);
                analysers.push(analyser);
            }
            return connect.call(this, target, ...rest);
        };
        window.outputLevel = () => Math.max(0, ...analysers.map((analyser) => {
            const block = new Float32Array(analyser.fftSize);
            analyser.getFloatTimeDomainData(block);
            return Math.max(...block.map(Math.abs));
        }));
    });
}

let server;
let url;

before(async () => {
    ({ server, url } = await startStaticServer({ root: site }));
});

after(() => {
    server?.closeAllConnections();
    server?.close();
});

test('the screen stays awake while the game is seen, and full screen is asked at the first touch',
    async () => {
        const session = await openBrowser({ prepare: watchDeviceCalls });
        try {
            await session.devtools('Browser.grantPermissions', { permissions: ['wakeLockScreen'] })
                .catch(() => {});
            await session.goto(`${url}?trace=console`);
            const calls = () => session.page.evaluate(() => window.deviceCalls);
            const requests = async () => (await calls()).filter((call) => call === 'wake lock');
            await session.waitForConsoleLine(/^chaat-corner: the screen (stays awake|may dim)/);
            assert.deepEqual(await requests(), ['wake lock']);
            const held = session.consoleLines().includes('chaat-corner: the screen stays awake');

            // Hidden, the lock goes (the page lets it go, or the browser already has).
            await session.hidePage();
            if (held) await session.waitForConsoleLine('chaat-corner: the screen may dim');
            assert.deepEqual(await requests(), ['wake lock']);
            await session.showPage();
            await session.waitForConsoleLine(/^chaat-corner: the screen (stays awake|may dim)/);
            assert.deepEqual(await requests(), ['wake lock', 'wake lock']);

            await new GameTrace(session).next(is.scene('MainMenu'));
            await session.tap(10, 380);
            await session.page.waitForFunction(() => window.deviceCalls.includes('fullscreen'));
            await session.tap(10, 380);
            const fullScreen = await session.page.evaluate(() => Boolean(document.fullscreenElement));
            const asked = (await calls()).filter((call) => call === 'fullscreen' || call === 'orientation');
            assert.deepEqual(asked, fullScreen ? ['fullscreen', 'orientation'] : ['fullscreen'],
                'asked once, at the first touch');
            assert.deepEqual(session.consoleLines().filter((line) => line.startsWith('pageerror')), [],
                'a refusal is absorbed');
        } finally {
            await session.close();
        }
    });

test('held upright at launch the page is silent, and its sound starts when turned', async () => {
    const session = await openBrowser({ viewport: upright, prepare: listenToOutput });
    try {
        await session.goto(`${url}?trace=console`);
        const trace = new GameTrace(session);
        await trace.next((e) => e.ev === 'music' && e.op === 'play' && e.file === 'MainSound.mp3');
        // A touch on the turn picture starts nothing either.
        await session.tap(200, 400);
        for (let i = 0; i < 10; i++) {
            assert.equal(await session.page.evaluate(() => window.outputLevel()), 0, 'silent upright');
            await new Promise((resolve) => setTimeout(resolve, 100));
        }
        assert.ok(!session.consoleLines().includes('chaat-corner: sound on'));

        await session.page.setViewport(landscapePhone);
        await session.waitForConsoleLine('chaat-corner: sound on', gameWaitMs);
        await session.page.waitForFunction(() => window.outputLevel() > 0.001, { timeout: 10_000 });
    } finally {
        await session.close();
    }
});
