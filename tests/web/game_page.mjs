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
