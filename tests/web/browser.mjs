// Drives Debian's Chromium, headless, for browser tests: a phone-like landscape viewport with
// touch, real touch and mouse input through the browser, the page's console lines, screenshots,
// the page hidden and shown again, requests held back, and a relaunch on the same profile so
// that what the page stored can be checked (or a reopen of the page in the same browser).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const landscapePhone = {
    width: 844,
    height: 390,
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
    isLandscape: true,
};

// CHROMIUM, else Debian's /usr/bin/chromium, else a chromium on PATH. Never a downloaded one.
export function findChromium() {
    const candidates = [process.env.CHROMIUM, '/usr/bin/chromium'];
    for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
        if (dir) candidates.push(path.join(dir, 'chromium'));
    }
    const found = candidates.find((file) => {
        if (!file) return false;
        try {
            fs.accessSync(file, fs.constants.X_OK);
            return true;
        } catch {
            return false;
        }
    });
    if (!found) throw new Error('no Chromium: install Debian\'s chromium or set CHROMIUM');
    return found;
}

// `autoplay` false keeps the browser's own rule: sound starts only after a gesture.
function chromiumArguments({ autoplay }) {
    const args = [
        '--headless',
        '--disable-gpu',
        '--disable-quic',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        '--hide-scrollbars',
        '--mute-audio',
        // WebGL on the CPU: no GPU here, nor on CI.
        '--use-gl=angle',
        '--use-angle=swiftshader',
        '--enable-unsafe-swiftshader',
    ];
    // Sound starts without a first tap, as the game's music does on a device.
    if (autoplay) args.push('--autoplay-policy=no-user-gesture-required');
    // Chromium's sandbox refuses to run as root.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    return args;
}

function toPredicate(match) {
    if (typeof match === 'function') return match;
    if (match instanceof RegExp) return (line) => match.test(line);
    return (line) => line === match;
}

export class BrowserSession {
    #browser = null;
    #page = null;
    #cdp = null;
    #lines = [];
    #cursor = 0;
    #waiter = null;
    #url = null;
    #cover = null;
    #held = [];

    constructor(options) {
        this.executablePath = options.chromium ?? findChromium();
        this.viewport = options.viewport ?? landscapePhone;
        this.autoplay = options.autoplay ?? true;
        // Run on every new page of the session (after a relaunch too) before it navigates.
        this.prepare = options.prepare ?? (async () => {});
        this.userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'chaat-browser-'));
    }

    get page() {
        return this.#page;
    }

    async launch() {
        this.#browser = await puppeteer.launch({
            executablePath: this.executablePath,
            // The arguments carry --headless themselves.
            headless: false,
            pipe: true,
            userDataDir: this.userDataDir,
            args: chromiumArguments({ autoplay: this.autoplay }),
            defaultViewport: this.viewport,
        });
        const [first] = await this.#browser.pages();
        await this.#usePage(first ?? (await this.#browser.newPage()));
    }

    async #usePage(page) {
        this.#page = page;
        await this.#page.setViewport(this.viewport);
        this.#page.on('console', (message) => this.#addLine(message.text()));
        this.#page.on('pageerror', (error) => this.#addLine(`pageerror: ${error.message}`));
        this.#cdp = await this.#page.createCDPSession();
        await this.prepare(this.#page);
    }

    async goto(url) {
        this.#url = url;
        this.#skipOldLines();
        await this.#page.goto(url, { waitUntil: 'load' });
    }

    // A command of the DevTools protocol on the page (`Page.getInstallabilityErrors`, ...).
    async devtools(method, params = {}) {
        return this.#cdp.send(method, params);
    }

    // Every console line of the pages so far, in order.
    consoleLines() {
        return [...this.#lines];
    }

    // The next console line that matches (a function of the line, a RegExp, or the exact text),
    // looking on from the line the previous wait matched; rejects after timeoutMs, naming the
    // last lines seen.
    waitForConsoleLine(match, timeoutMs = 10_000) {
        if (this.#waiter) {
            return Promise.reject(new Error('another wait for a console line is running'));
        }
        const test = toPredicate(match);
        return new Promise((resolve, reject) => {
            const timer = setTimeout(() => {
                this.#waiter = null;
                const seen = this.#lines.slice(-20).join('\n  ');
                reject(new Error(`no console line matched ${match} within ${timeoutMs} ms; ` +
                    `last lines:\n  ${seen}`));
            }, timeoutMs);
            this.#waiter = () => {
                while (this.#cursor < this.#lines.length) {
                    const line = this.#lines[this.#cursor++];
                    if (test(line)) {
                        clearTimeout(timer);
                        this.#waiter = null;
                        resolve(line);
                        return;
                    }
                }
            };
            this.#waiter();
        });
    }

    // Touch points are { x, y, id } in the page's CSS pixels; id defaults to 0.
    async touchStart(points) {
        await this.#touch('touchStart', points);
    }

    async touchMove(points) {
        await this.#touch('touchMove', points);
    }

    // Lifts every finger.
    async touchEnd() {
        await this.#touch('touchEnd', []);
    }

    async touchCancel() {
        await this.#touch('touchCancel', []);
    }

    async tap(x, y) {
        await this.touchStart([{ x, y }]);
        await this.touchEnd();
    }

    async mouseDown(x, y) {
        await this.#page.mouse.move(x, y);
        await this.#page.mouse.down();
    }

    async mouseMove(x, y) {
        await this.#page.mouse.move(x, y);
    }

    async mouseUp(x, y) {
        await this.#page.mouse.move(x, y);
        await this.#page.mouse.up();
    }

    async click(x, y) {
        await this.#page.mouse.click(x, y);
    }

    // A PNG of the viewport, in device pixels; written to file when one is named.
    async screenshot(file) {
        return this.#page.screenshot(file ? { path: file } : {});
    }

    // `waitUntil` 'domcontentloaded' returns before the page's scripts have all arrived, as
    // it must while one of them is held back.
    async reload({ waitUntil = 'load' } = {}) {
        this.#skipOldLines();
        await this.#page.reload({ waitUntil });
    }

    // Another tab comes to the front, so the page is hidden, as when a phone is locked.
    async hidePage() {
        this.#cover = await this.#browser.newPage();
        await this.#cover.bringToFront();
    }

    async showPage() {
        await this.#page.bringToFront();
        await this.#cover?.close();
        this.#cover = null;
    }

    // Requests whose address matches wait until release() is called; the rest go on.
    async holdRequests(match) {
        await this.#page.setRequestInterception(true);
        let holding = true;
        const onRequest = (request) => {
            if (holding && match.test(request.url())) this.#held.push(request);
            else request.continue();
        };
        this.#page.on('request', onRequest);
        // The handler stays until interception is off: a request made while it is being
        // switched off is let through, not left waiting for ever.
        return async () => {
            holding = false;
            for (const request of this.#held.splice(0)) await request.continue();
            await this.#page.setRequestInterception(false);
            this.#page.off('request', onRequest);
        };
    }

    // Closes the browser and starts it again on the same profile, at the same page: what the
    // page stored is there as after a real restart.
    async relaunch() {
        await this.#browser.close();
        await this.launch();
        await this.goto(this.#url);
    }

    // The app closed and opened again while the browser runs on: the page closes, and a new
    // one opens at the same address.
    async reopen() {
        await this.#page.close();
        await this.#usePage(await this.#browser.newPage());
        await this.goto(this.#url);
    }

    async close() {
        await this.#browser?.close();
        fs.rmSync(this.userDataDir, { recursive: true, force: true });
    }

    #addLine(line) {
        this.#lines.push(line);
        this.#waiter?.();
    }

    // Waits look only at what the new page says.
    #skipOldLines() {
        this.#cursor = this.#lines.length;
    }

    async #touch(type, points) {
        const touchPoints = points.map(({ x, y, id = 0 }) => ({ x, y, id }));
        await this.#cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    }
}

// A launched browser on url (when given) with a new, empty profile.
// `prepare(page)` runs on each new page before it navigates (page.evaluateOnNewDocument, ...).
export async function openBrowser({ url, viewport, chromium, autoplay, prepare } = {}) {
    const session = new BrowserSession({ viewport, chromium, autoplay, prepare });
    try {
        await session.launch();
        if (url) await session.goto(url);
    } catch (error) {
        await session.close().catch(() => {});
        throw error;
    }
    return session;
}
