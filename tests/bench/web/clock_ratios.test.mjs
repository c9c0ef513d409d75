// The browser benchmark's arithmetic: the clock's rates over stretches of real time, the
// longest task around a moment and the trace line looked for.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { clockRates, firstLine, longestTask } from '../../../bench/web/clock_ratios.mjs';

// [realMs, gameSeconds]: a host frame a second, and one that stalls 1.7 s and runs 0.2 s.
const stalled = [[0, 0], [1000, 1.0], [2000, 2.0], [2700, 2.2], [3700, 3.2], [4700, 4.2]];

test('a stall shows as the lowest rate of the stretches that span it', () => {
    const rates = clockRates(stalled, { fromSeconds: 0, toSeconds: 10, windowMs: 1000 });
    assert.equal(rates.windows, 5);
    assert.ok(Math.abs(rates.lowest - 1.2 / 1.7) < 1e-9, `lowest ${rates.lowest}`);
    assert.ok(Math.abs(rates.overall - 4.2 / 4.7) < 1e-9, `overall ${rates.overall}`);
    assert.equal(rates.fewestFrames, 1);
    assert.equal(rates.longestFrameMs, 1000);
});

test('a clock that keeps real time has a rate of one everywhere', () => {
    const steady = Array.from({ length: 121 }, (_, i) => [i * 50, i * 0.05]);
    const rates = clockRates(steady, { fromSeconds: 1, toSeconds: 5, windowMs: 2000 });
    assert.ok(Math.abs(rates.lowest - 1) < 1e-9 && Math.abs(rates.overall - 1) < 1e-9);
    assert.equal(rates.fewestFrames, 20);
    assert.equal(rates.longestFrameMs, 50);
});

test('only the moment counts, and a moment shorter than a stretch has no rate', () => {
    const late = clockRates(stalled, { fromSeconds: 2.2, toSeconds: 4.2, windowMs: 1000 });
    assert.equal(late.lowest, 1, 'the stall begins before the moment');
    const short = clockRates(stalled, { fromSeconds: 2.2, toSeconds: 3.0, windowMs: 1000 });
    assert.deepEqual(short, { lowest: null, overall: null, fewestFrames: null,
        longestFrameMs: null, windows: 0 });
});

test('the longest task is the longest that overlaps the stretch at all', () => {
    const tasks = [[0, 300], [1000, 80], [1900, 150], [2600, 900]];
    assert.equal(longestTask(tasks, 1000, 2000), 150);
    assert.equal(longestTask(tasks, 299, 301), 300);
    assert.equal(longestTask(tasks, 400, 900), 0);
});

test('the first matching line is looked for from the index given', () => {
    const lines = [{ realMs: 5, event: { ev: 'scene' } }, { realMs: 9, event: { ev: 'step' } },
        { realMs: 12, event: { ev: 'scene' } }];
    const isScene = (e) => e.ev === 'scene';
    assert.deepEqual(firstLine(lines, isScene), { index: 0, realMs: 5 });
    assert.deepEqual(firstLine(lines, isScene, 1), { index: 2, realMs: 12 });
    assert.equal(firstLine(lines, (e) => e.ev === 'bite'), null);
});
