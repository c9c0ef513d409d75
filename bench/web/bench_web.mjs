// `make bench-web`: the game's page in headless Chromium on a slow phone and two tablets, the
// CPU slowed 1x, 4x and 6x, measuring whether the game keeps real time while frying, during
// the celebration burst after the third puri, while Sev Puri is eaten bite by bite and through
// the kitchen's opening; the longest main-thread task at the switch into the kitchen; and how
// long the kitchen's 5 s opening takes in real time. Each moment is reached by Sev Puri's
// play-through run unpaced up to a little before it (`fast=S`), then played at its own pace,
// the CPU slowed from there. Where a moment lies in the game's time comes from the desktop
// program playing the same script headless at the same pixels, whose trace is the page's.
//
//     node bench/web/bench_web.mjs [--slowdowns 1,4,6] [--out results.md]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { openBrowser } from '../../tests/web/browser.mjs';
import { traceEvent } from '../../tests/web/game_page.mjs';
import { startStaticServer } from '../../tests/web/static-server.mjs';
import { clockRates, firstLine, longestTask } from './clock_ratios.mjs';
import { gameSeconds, installRecorder, recorded } from './page_recorder.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.WEB_SITE ?? path.join(repo, 'build-web/game/site');
const desktop = process.env.CHAAT_BINARY ?? path.join(repo, 'build/chaat-corner');
const script = 'sev_puri.script';

// The goals.
const kLowestClockRate = 0.97;
const kLongestSwitchTaskMs = 200;
const kOpeningSeconds = 5;
const kOpeningTolerance = 1.05;
// Played paced for this long before a moment, so that it is measured in a steady page.
const kLeadInSeconds = 2;
// The clock's rate is taken over every stretch of this much real time: the game's time moves
// a whole frame at a time (1/60 s, up to 1/8 of a frame early), so over 2 s a rate is known
// to within 1 %, and a slow motion a child would see shows.
const kRateWindowMs = 2000;

const device = (name, width, height, deviceScaleFactor) => ({
    name,
    viewport: { width, height, deviceScaleFactor, isMobile: true, hasTouch: true, isLandscape: true },
    pixels: `${width * deviceScaleFactor}x${height * deviceScaleFactor}`,
});
const phone = device('phone 844 x 390 @3', 844, 390, 3);
const tablets = [device('tablet 1180 x 820 @2', 1180, 820, 2),
    device('tablet 1366 x 1024 @2', 1366, 1024, 2)];

const is = {
    scene: (name) => (e) => e.ev === 'scene' && e.name === name,
    step: (index) => (e) => e.ev === 'step' && e.stepIndex === index,
    picked: (index) => (e) => e.ev === 'step' && e.stepIndex === index && e.dragMode === index,
    bite: (e) => e.ev === 'bite',
};

function headlessTrace(pixels) {
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'chaat-bench-web-'));
    try {
        const out = execFileSync(desktop, ['--headless', '--size', pixels, '--script',
            path.join(repo, 'scripts', script), '--trace', '-',
            '--settings', path.join(scratch, 'settings.txt')],
        { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'], maxBuffer: 1 << 28 });
        return out.split('\n').map(traceEvent).filter(Boolean);
    } finally {
        fs.rmSync(scratch, { recursive: true, force: true });
    }
}

function timeOf(events, match, afterSeconds = 0) {
    const found = events.find((e) => e.t >= afterSeconds && match(e));
    if (!found) throw new Error(`the play-through never reaches a moment it should (${match})`);
    return found.t;
}

// The moments, in the game's seconds, where the play-through has them: the kitchen's opening,
// the celebration of the third puri on its dish and the frying after it, the celebration of
// the first plate finished, and the second plate eaten bite by bite.
function openingOf(events) {
    const kitchen = timeOf(events, is.scene('PlayArea'));
    return { from: kitchen, to: timeOf(events, is.step(1), kitchen) };
}

function moments(events) {
    const kitchen = timeOf(events, is.scene('PlayArea'));
    const rolled = timeOf(events, is.step(19), kitchen);
    const frying = timeOf(events, is.picked(23), rolled);
    const fried = timeOf(events, is.step(26), frying);
    const plate = timeOf(events, is.step(39), timeOf(events, is.scene('SevPuri')));
    const bites = events.filter(is.bite);
    return {
        opening: openingOf(events),
        puriCelebration: { from: rolled, to: rolled + 3 },
        frying: { from: frying, to: fried },
        plateCelebration: { from: plate, to: plate + 3 },
        biteEating: { from: bites[0].t, to: bites[bites.length - 1].t + 0.5 },
    };
}

// The pages the phone is watched in, each over one or two moments (the CPU is slowed from the
// launch on where the switch into the kitchen is measured, else shortly before the moment).
const phonePages = (at) => [
    { watched: [['kitchen opening', at.opening]], until: at.opening.to + 0.5, fromLaunch: true },
    { watched: [["the third puri's celebration", at.puriCelebration], ['frying', at.frying]],
        until: at.frying.to },
    { watched: [["the plate's celebration", at.plateCelebration]], until: at.plateCelebration.to },
    { watched: [['bite eating', at.biteEating]], until: at.biteEating.to },
];

// A line saying the script failed or cannot be had, or an error of the page.
const stopsThePage = (line) => line.startsWith('pageerror') ||
    (line.startsWith('chaat-corner: ') && /script/.test(line) && !/has ended/.test(line));

// One page: the play-through unpaced up to `leadIn` seconds before `from`, paced from there
// to `until`, the CPU slowed `slowdown` times from `slowFrom` seconds on.
async function watch({ url, viewport, slowdown, from, until, slowFrom }) {
    const fastUntil = Math.max(0, Math.floor(from - kLeadInSeconds));
    const session = await openBrowser({ viewport, prepare: installRecorder });
    try {
        const slow = () => session.devtools('Emulation.setCPUThrottlingRate', { rate: slowdown });
        if (slowFrom <= 0) await slow();
        await session.goto(`${url}?trace=console&script=${script}&fast=${fastUntil}`);
        let slowed = slowFrom <= 0;
        const deadline = Date.now() + 20 * 60_000;
        for (;;) {
            const now = await gameSeconds(session.page);
            if (!slowed && now >= slowFrom) {
                await slow();
                slowed = true;
            }
            if (now >= until) break;
            const failed = session.consoleLines().find(stopsThePage);
            if (failed) throw new Error(`the page stopped before ${until} s: ${failed}`);
            if (Date.now() > deadline) throw new Error(`the page never reached ${until} s`);
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
        return await recorded(session.page);
    } finally {
        await session.close();
    }
}

const ratio = (value) => (value === null ? 'not reached' : `${value.toFixed(3)}x`);
const verdict = (ok) => (ok ? 'met' : 'missed');

function clockRow(slowdown, name, page, moment) {
    const rates = clockRates(page.frames,
        { fromSeconds: moment.from, toSeconds: moment.to, windowMs: kRateWindowMs });
    return {
        cells: [`${slowdown}x`, name, ratio(rates.lowest), ratio(rates.overall),
            rates.fewestFrames === null ? '-' : rates.fewestFrames.toFixed(1),
            rates.longestFrameMs === null ? '-' : `${Math.round(rates.longestFrameMs)} ms`,
            verdict(rates.lowest !== null && rates.lowest >= kLowestClockRate)],
        met: rates.lowest !== null && rates.lowest >= kLowestClockRate,
    };
}

// The kitchen's opening as the page lived it: from its `scene` line to its first step, in real
// time; the longest task from the switch to the end of the opening; and the longer of the two
// host frames of the switch. The kitchen is built (its pictures decoded) in one game frame and
// shown in the next, which a slow page may run in the next host frame: the one that writes
// the `scene` line and the one before it.
function opening(page) {
    const scene = firstLine(page.lines, is.scene('PlayArea'));
    const opened = scene && firstLine(page.lines, is.step(1), scene.index);
    if (!opened) return null;
    const shown = page.frames.findLastIndex(([realMs]) => realMs < scene.realMs);
    const built = Math.max(0, shown - 1);
    const frameMs = (i) => (page.frames[i + 1] ? page.frames[i + 1][0] - page.frames[i][0] : 0);
    return {
        seconds: (opened.realMs - scene.realMs) / 1000,
        longestTaskMs: longestTask(page.longTasks, page.frames[built][0], opened.realMs),
        switchFrameMs: Math.max(frameMs(built), frameMs(shown)),
    };
}

function openingRow(slowdown, name, lived, goal) {
    if (!lived) return [`${slowdown}x`, name, 'not reached', '-', '-', goal];
    return [`${slowdown}x`, name,
        `${lived.seconds.toFixed(2)} s (${(lived.seconds / kOpeningSeconds).toFixed(3)}x)`,
        `${Math.round(lived.longestTaskMs)} ms`,
        `${Math.round(lived.switchFrameMs)} ms`, goal];
}

function table(header, rows) {
    return [`| ${header.join(' | ')} |`, `|${header.map(() => '---').join('|')}|`,
        ...rows.map((row) => `| ${row.join(' | ')} |`)].join('\n');
}

function parseArguments(argv) {
    const options = { slowdowns: [1, 4, 6], out: null };
    for (let i = 0; i < argv.length; i++) {
        if (argv[i] === '--slowdowns') options.slowdowns = argv[++i].split(',').map(Number);
        else if (argv[i] === '--out') options.out = argv[++i];
        else throw new Error(`unknown argument ${argv[i]}`);
    }
    return options;
}

async function main() {
    const options = parseArguments(process.argv.slice(2));
    const { server, url } = await startStaticServer({ root: site });
    const clock = [];
    const openings = [];
    let allMet = true;
    const note = (row) => {
        allMet &&= row.met;
        return row.cells;
    };
    try {
        const at = moments(headlessTrace(phone.pixels));
        const tabletOpenings = tablets.map((tablet) => openingOf(headlessTrace(tablet.pixels)));
        for (const slowdown of options.slowdowns) {
            for (const { watched, until, fromLaunch } of phonePages(at)) {
                const from = watched[0][1].from;
                const page = await watch({ url, viewport: phone.viewport, slowdown, from, until,
                    slowFrom: fromLaunch ? 0 : from - 20 });
                for (const [name, moment] of watched) {
                    clock.push(note(clockRow(slowdown, name, page, moment)));
                }
                if (!fromLaunch) continue;
                const lived = opening(page);
                const taskMet = slowdown !== 4 ||
                    (lived !== null && lived.longestTaskMs <= kLongestSwitchTaskMs);
                allMet &&= taskMet;
                openings.push(openingRow(slowdown, phone.name, lived,
                    slowdown === 4 ? verdict(taskMet) : ''));
            }
            for (const [i, tablet] of tablets.entries()) {
                const on = tabletOpenings[i];
                const page = await watch({ url, viewport: tablet.viewport, slowdown,
                    from: on.from, until: on.to + 0.5, slowFrom: 0 });
                const lived = opening(page);
                const met = lived !== null && lived.seconds <= kOpeningSeconds * kOpeningTolerance;
                allMet &&= met;
                openings.push(openingRow(slowdown, tablet.name, lived, verdict(met)));
                console.error(`${slowdown}x ${tablet.name} done`);
            }
            console.error(`${slowdown}x done`);
        }
    } finally {
        server.close();
    }
    const [load] = os.loadavg();
    const report = [
        `Browser benchmark, ${new Date().toISOString().slice(0, 10)}, load average ${load.toFixed(1)} ` +
            `on ${os.cpus().length} processors.`,
        '',
        `The game's clock against real time (${phone.name}; lowest over any ${kRateWindowMs / 1000} s, and over the whole moment; goal: lowest at least ${kLowestClockRate}x):`,
        '',
        table(['CPU', 'moment', 'lowest', 'whole moment', 'host frames a second, fewest',
            'longest host frame', 'goal'], clock),
        '',
        `The kitchen's opening, from its scene line to its first step (${kOpeningSeconds} s of the game's time; goal for the tablets: within ${kOpeningTolerance}x), ` +
            `the longest main-thread task from the switch to it (goal at 4x: at most ${kLongestSwitchTaskMs} ms) ` +
            'and the longest host frame of the switch:',
        '',
        table(['CPU', 'device', 'opening', 'longest task', 'longest host frame of the switch', 'goal'],
            openings),
        '',
        allMet ? 'Every goal is met.' : 'Some goals are missed.',
        '',
    ].join('\n');
    process.stdout.write(report);
    if (options.out) fs.writeFileSync(options.out, report);
}

await main();
