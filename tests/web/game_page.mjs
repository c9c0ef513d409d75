// Playing the game's page in a browser session: its trace lines read from the console as
// they come, the game's design coordinates turned into page points, and the touches a child
// makes, sent through the browser and answered by trace lines.
import assert from 'node:assert/strict';

export const designWidth = 1136;
export const designHeight = 640;

// Waits are for the game's own time to pass, which a loaded machine slows down.
export const gameWaitMs = 120_000;

// A console line that is a trace event, read as JSON; null for any other line.
export function traceEvent(line) {
    if (!line.startsWith('{"t":')) return null;
    return JSON.parse(line);
}

// The trace as the page writes it. Every wait looks on from where the previous one stopped
// and keeps the events it passed, so what happened in between can be checked.
export class GameTrace {
    events = [];

    constructor(session) {
        this.session = session;
    }

    // The next trace event for which match(event) holds; the events passed on the way (and
    // that one) are returned and kept in `events`.
    async next(match, timeoutMs = gameWaitMs) {
        const passed = [];
        await this.session.waitForConsoleLine((line) => {
            const event = traceEvent(line);
            if (!event) return false;
            passed.push(event);
            this.events.push(event);
            return match(event);
        }, timeoutMs);
        return passed;
    }
}

// What to wait for, by the trace's own words.
export const is = {
    scene: (name) => (e) => e.ev === 'scene' && e.name === name,
    step: (stepIndex, dragMode = 0) => (e) =>
        e.ev === 'step' && e.stepIndex === stepIndex && e.dragMode === dragMode,
    touchOn: (e) => e.ev === 'touch' && e.enabled === true,
    input: (phase) => (e) => e.ev === 'input' && e.phase === phase,
    sound: (file) => (e) => e.ev === 'sound' && e.file === file,
};

// Page points (CSS pixels, origin top left) of the game's design coordinates on a page of
// `width` x `height`: stretched with the window, as most of the game places things, or
// uniformly scaled and centred, as the kitchens place their drop zones.
export function pagePoints({ width, height }) {
    const scaleX = width / designWidth;
    const scaleY = height / designHeight;
    const min = Math.min(scaleX, scaleY);
    return {
        stretched: (x, y) => ({ x: x * scaleX, y: height - y * scaleY }),
        centred: (x, y) => ({
            x: x * min + (scaleX > min ? (scaleX - min) * designWidth / 2 : 0),
            y: height - y * min,
        }),
    };
}

// A child's touches on the page, each followed through the trace.
export class Finger {
    constructor(session, trace) {
        this.session = session;
        this.trace = trace;
    }

    // Taps at `point` until the events of one tap hold one for which expected(event) holds
    // (a button that is still on its way answers nothing).
    async tapUntil(point, expected, attempts = 200) {
        for (let i = 0; i < attempts; i++) {
            await this.session.touchStart([point]);
            const began = await this.trace.next(is.input('began'));
            await this.session.touchEnd();
            const ended = await this.trace.next(is.input('ended'));
            const answered = [...began.slice(-1), ...ended];
            if (answered.some(expected)) return answered;
        }
        assert.fail(`nothing at ${JSON.stringify(point)} answered after ${attempts} taps`);
    }

    // Presses at `from` until the game picks up what lies there (it reports `dragMode`), then
    // drags it to `to` in `moves` steps and lifts the finger.
    async drag(from, to, dragMode, { moves = 8, attempts = 200 } = {}) {
        for (let i = 0; i < attempts; i++) {
            await this.session.touchStart([from]);
            const began = await this.trace.next(is.input('began'));
            // Whatever the press did is written before the move that follows it.
            await this.session.touchMove([{ x: from.x + 2, y: from.y + 2 }]);
            const moved = await this.trace.next(is.input('moved'));
            const picked = [...began.slice(-1), ...moved].some(
                (e) => e.ev === 'step' && e.dragMode === dragMode);
            if (picked) {
                for (let k = 1; k <= moves; k++) {
                    const at = { x: from.x + (to.x - from.x) * k / moves,
                                 y: from.y + (to.y - from.y) * k / moves };
                    await this.session.touchMove([at]);
                    await this.trace.next(is.input('moved'));
                }
                await this.session.touchEnd();
                await this.trace.next(is.input('ended'));
                return;
            }
            await this.session.touchEnd();
            await this.trace.next(is.input('ended'));
        }
        assert.fail(`nothing at ${JSON.stringify(from)} was picked up after ${attempts} presses`);
    }
}

// The pixels of a PNG picture (a part of it when `rect` [x, y, w, h] names one) as
// `cols` x `rows` blocks, each the exact average colour of its pixels: [r, g, b] per block,
// row by row. Decoded by the browser, in `page`.
async function pictureBlocks(page, png, { cols, rows, rect }) {
    return page.evaluate(async (png, cols, rows, rect) => {
        const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
        const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
        const [x, y, w, h] = rect ?? [0, 0, image.width, image.height];
        const context = new OffscreenCanvas(w, h).getContext('2d');
        context.drawImage(image, x, y, w, h, 0, 0, w, h);
        const pixels = context.getImageData(0, 0, w, h).data;
        const sums = new Float64Array(cols * rows * 4);
        for (let py = 0; py < h; py++) {
            const row = Math.floor(py * rows / h);
            for (let px = 0; px < w; px++) {
                const block = (row * cols + Math.floor(px * cols / w)) * 4;
                const at = (py * w + px) * 4;
                sums[block] += pixels[at];
                sums[block + 1] += pixels[at + 1];
                sums[block + 2] += pixels[at + 2];
                sums[block + 3] += 1;
            }
        }
        const out = [];
        for (let b = 0; b < cols * rows; b++) {
            const n = sums[b * 4 + 3];
            out.push([0, 1, 2].map((c) => Math.round(sums[b * 4 + c] / n)));
        }
        return out;
    }, png.toString('base64'), cols, rows, rect ?? null);
}

// How far apart two PNG pictures are, seen as `cols` x `rows` blocks of their average colour
// (parts of them when `from` names them: { a: [x, y, w, h], b: [x, y, w, h] }): the mean and
// the largest difference of a block's channel, 0 to 255. Blocks forgive what moves a little
// (a breathing button) and catch what does not belong (bars, a squashed picture).
export async function pictureDifference(page, pngA, pngB, { cols = 32, rows = 16, from } = {}) {
    const [a, b] = await Promise.all([
        pictureBlocks(page, pngA, { cols, rows, rect: from?.a }),
        pictureBlocks(page, pngB, { cols, rows, rect: from?.b }),
    ]);
    const differences = a.flatMap((block, i) => block.map((v, c) => Math.abs(v - b[i][c])));
    return {
        mean: differences.reduce((sum, d) => sum + d, 0) / differences.length,
        worst: Math.max(...differences),
    };
}

// The average colour of a part [x, y, w, h] of a PNG picture, [r, g, b].
export async function averageColour(page, png, rect) {
    const [colour] = await pictureBlocks(page, png, { cols: 1, rows: 1, rect });
    return colour;
}

// Waits for the page to have drawn `count` more frames.
export async function framesDrawn(page, count = 3) {
    await page.evaluate((count) => new Promise((resolve) => {
        const next = (left) => (left === 0 ? resolve() : requestAnimationFrame(() => next(left - 1)));
        next(count);
    }), count);
}
