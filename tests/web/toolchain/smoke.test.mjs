// The browser toolchain end to end: the smoke check built by build.sh, served over HTTP, run in
// headless Chromium, answering real touches and clicks.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { openBrowser } from '../browser.mjs';
import { startStaticServer } from '../static-server.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const buildDir = process.env.SMOKE_DIR ?? path.join(repo, 'build-web/toolchain');
const startupMs = 60_000;

// Width and height from a PNG's header.
function pngSize(bytes) {
    assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG');
    return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

let server;
let session;

before(async () => {
    let url;
    ({ server, url } = await startStaticServer({ root: buildDir }));
    session = await openBrowser({ url });
    await session.waitForConsoleLine('smoke: ready', startupMs);
});

after(async () => {
    await session?.close();
    server?.close();
});

test('the pack decodes and SDL draws on WebGL', async () => {
    const lines = session.consoleLines();
    assert.deepEqual(lines.filter((line) => /^(smoke: error|pageerror:)/.test(line)), []);
    const reported = (name) => {
        const line = lines.find((l) => l.startsWith(`smoke: ${name} `));
        assert.ok(line, `no "smoke: ${name}" line among:\n${lines.join('\n')}`);
        return line.slice(`smoke: ${name} `.length);
    };
    assert.equal(reported('renderer'), 'opengles2');
    const picture = fs.readFileSync(path.join(repo, 'assets/BT_Eat Again.png'));
    assert.equal(reported('picture'), pngSize(picture));
    const [textWidth, textHeight] = reported('text').split('x').map(Number);
    assert.ok(textWidth > 4 * textHeight && textHeight >= 32, `text ${textWidth}x${textHeight}`);
    assert.equal(reported('decoders'), 'mp3 ogg');
    // add_powder.mp3 lasts 1.4 s; the encoder's delay and padding add up to two MP3 frames.
    const effectSeconds = parseFloat(reported('effect'));
    assert.ok(Math.abs(effectSeconds - 1.4) < 0.06, `effect ${effectSeconds} s`);
    assert.match(reported('channel'), /^[0-9]+$/);
    assert.equal(reported('music'), 'mp3');
    assert.equal(reported('pixel marker'), '250,200,20');
    assert.equal(reported('pixel background'), '40,90,200');

    const shot = await session.screenshot(path.join(buildDir, 'smoke.png'));
    assert.equal(pngSize(shot), '1688x780');
});

test('touches reach SDL as fingers at canvas-relative positions', async () => {
    // The canvas is 640 x 360 CSS pixels at the page's top left.
    const steps = [
        [() => session.touchStart([{ x: 160, y: 90 }]), 'smoke: finger down 0.250,0.250'],
        [() => session.touchMove([{ x: 320, y: 180 }]), 'smoke: finger motion 0.500,0.500'],
        [() => session.touchEnd(), 'smoke: finger up 0.500,0.500'],
        [() => session.touchStart([{ x: 480, y: 270, id: 1 }]), 'smoke: finger down 0.750,0.750'],
        [() => session.touchCancel(), 'smoke: finger up 0.750,0.750'],
    ];
    for (const [send, expected] of steps) {
        await send();
        await session.waitForConsoleLine(expected);
    }
});

test('a mouse click reaches SDL in window pixels', async () => {
    await session.click(100, 50);
    await session.waitForConsoleLine('smoke: mouse down 100,50');
});

test('a relaunch keeps the profile and runs the page afresh', async () => {
    await session.page.evaluate(() => localStorage.setItem('smoke', 'kept'));
    await session.relaunch();
    await session.waitForConsoleLine('smoke: ready', startupMs);
    assert.equal(await session.page.evaluate(() => localStorage.getItem('smoke')), 'kept');
});
