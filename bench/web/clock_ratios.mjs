// What the browser benchmark makes of its samples: how the game's clock kept up with real time,
// the longest task, and when a trace line came. Plain functions of the recorded numbers.

// The lowest rate of the game's clock against real time over any stretch of `windowMs` of real
// time whose game time lies within [fromSeconds, toSeconds]. `samples` are [realMs, gameSeconds]
// pairs, one a host frame, in the order they were taken. Also the rate over the whole moment,
// the fewest host frames a second over any such stretch, the longest host frame (from one
// sample to the next), and how many windows were seen (0: the moment was not reached, or is
// shorter than one window).
export function clockRates(samples, { fromSeconds, toSeconds, windowMs = 1000 }) {
    const inside = samples.filter(([, game]) => game >= fromSeconds && game <= toSeconds);
    let lowest = Infinity;
    let fewestFrames = Infinity;
    let windows = 0;
    let j = 0;
    for (let i = 0; i < inside.length; i++) {
        const [realStart, gameStart] = inside[i];
        j = Math.max(j, i + 1);
        while (j < inside.length && inside[j][0] - realStart < windowMs) j++;
        if (j === inside.length) break;
        const [realEnd, gameEnd] = inside[j];
        lowest = Math.min(lowest, ((gameEnd - gameStart) * 1000) / (realEnd - realStart));
        fewestFrames = Math.min(fewestFrames, ((j - i) * 1000) / (realEnd - realStart));
        windows++;
    }
    if (windows === 0) {
        return { lowest: null, overall: null, fewestFrames: null, longestFrameMs: null, windows };
    }
    let longestFrameMs = 0;
    for (let i = 1; i < inside.length; i++) {
        longestFrameMs = Math.max(longestFrameMs, inside[i][0] - inside[i - 1][0]);
    }
    const [firstReal, firstGame] = inside[0];
    const [lastReal, lastGame] = inside[inside.length - 1];
    const overall = ((lastGame - firstGame) * 1000) / (lastReal - firstReal);
    return { lowest, overall, fewestFrames, longestFrameMs, windows };
}

// The longest of `tasks` ([startMs, durationMs]) that overlaps [fromMs, toMs]; 0 when none does.
export function longestTask(tasks, fromMs, toMs) {
    let longest = 0;
    for (const [start, duration] of tasks) {
        if (start <= toMs && start + duration >= fromMs) longest = Math.max(longest, duration);
    }
    return longest;
}

// The real time of the first trace line, from `afterIndex` on, whose event matches; with its
// index, or null.
export function firstLine(lines, match, afterIndex = 0) {
    for (let i = afterIndex; i < lines.length; i++) {
        if (match(lines[i].event)) return { index: i, realMs: lines[i].realMs };
    }
    return null;
}
