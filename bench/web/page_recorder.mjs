// What the benchmark puts in the game's page before it loads: every host frame's real time
// with the game's time after it, every trace line with the real time it was written, and the
// page's long tasks. Read back with `recorded(page)`.

// Runs in the page. The game's trace lines are kept, not passed on to the console, so that
// DevTools carrying them to the benchmark costs the page nothing while it is measured.
function record() {
    const kept = { frames: [], lines: [], longTasks: [] };
    window.chaatBench = kept;
    const log = console.log;
    console.log = function (...args) {
        if (typeof args[0] === 'string' && args[0].startsWith('{"t":')) {
            kept.lines.push([performance.now(), args[0]]);
            return undefined;
        }
        return log.apply(this, args);
    };
    // Every frame callback of the page runs wrapped: its start in real time, and the game's
    // clock once it has run, which is where the game's frames for that host frame stepped it.
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => request((stamp) => {
        const startMs = performance.now();
        callback(stamp);
        const seconds = window.chaatGameSeconds();
        if (seconds > 0) kept.frames.push([startMs, seconds]);
    });
    // 0 until the program has started.
    window.chaatGameSeconds = () => {
        try {
            return Module.calledRun ? Module._chaat_game_seconds() : 0;
        } catch {
            return 0;
        }
    };
    const keep = (entries) => {
        for (const entry of entries) kept.longTasks.push([entry.startTime, entry.duration]);
    };
    const observer = new PerformanceObserver((list) => keep(list.getEntries()));
    observer.observe({ type: 'longtask', buffered: true });
    // A busy page hands the observer its entries late: those not handed over yet are taken.
    kept.takeLongTasks = () => keep(observer.takeRecords());
}

export async function installRecorder(page) {
    await page.evaluateOnNewDocument(record);
}

// The game's time now, 0 before it has started.
export async function gameSeconds(page) {
    return page.evaluate(() => window.chaatGameSeconds());
}

// { frames: [[realMs, gameSeconds]], lines: [{ realMs, event }], longTasks: [[startMs, ms]] }
export async function recorded(page) {
    const kept = await page.evaluate(() => {
        window.chaatBench.takeLongTasks();
        const { frames, lines, longTasks } = window.chaatBench;
        return { frames, lines, longTasks };
    });
    return {
        frames: kept.frames,
        lines: kept.lines.map(([realMs, line]) => ({ realMs, event: JSON.parse(line) })),
        longTasks: kept.longTasks,
    };
}
