// The page's download of one file (web/download.js), run in Node against the test server: the
// bytes arrive whole and counted, and each way a download fails is named, a connection that
// hangs among them (with the 15 s of the page shortened).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';
import { startStaticServer } from './static-server.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const folder = path.join(repo, 'assets');
const file = 'Title.png';
const bytes = fs.readFileSync(path.join(folder, file));

let server;
let control;
let url;
let downloadFile;

before(async () => {
    ({ server, url, control } = await startStaticServer({ root: folder }));
    const page = { fetch, AbortController, setTimeout, clearTimeout, URL, Uint8Array,
                   location: { href: url } };
    const code = fs.readFileSync(path.join(repo, 'web/download.js'), 'utf8');
    ({ downloadFile } = vm.runInNewContext(`${code}\n({ downloadFile });`, page));
});

after(() => {
    server?.closeAllConnections();
    server?.close();
});

test('a file arrives whole, every piece counted', async () => {
    control.fault = () => null;
    let counted = 0;
    const got = await downloadFile(url + file, { onBytes: (n) => { counted += n; } });
    assert.ok(Buffer.from(got).equals(bytes));
    assert.equal(counted, bytes.length);
});

test('each way a download fails is named', async () => {
    const cases = [
        { name: 'an error status', fault: { status: 404 }, said: 'the server answered 404' },
        { name: 'a broken connection', fault: { cutAfter: 1000 }, said: 'the connection broke' },
        { name: 'no connection', fault: { offline: true }, said: 'the connection broke' },
        { name: 'a stall', fault: { stallAfter: 1000 }, said: 'nothing arrived for 0.3 s' },
        { name: 'no answer', fault: { delayMs: 2000 }, said: 'nothing arrived for 0.3 s' },
    ];
    for (const { name, fault, said } of cases) {
        control.fault = () => fault;
        await assert.rejects(downloadFile(url + file, { stallMs: 300 }), (error) => {
            assert.equal(error.message, `${file}: ${said}`, name);
            assert.equal(error.file, file, name);
            return true;
        }, name);
    }
    server.closeAllConnections();
});
