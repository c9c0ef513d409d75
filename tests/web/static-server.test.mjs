import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import { startStaticServer } from './static-server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const wasm = Buffer.from('\0asm wasm body');
const script = Buffer.from('console.log("script body");');

let scratch;
let server;
let base;

// A raw request, so that neither the path nor the body is touched on the way.
function request(urlPath, { method = 'GET', acceptEncoding } = {}) {
    return new Promise((resolve, reject) => {
        const headers = acceptEncoding === undefined ? {} : { 'Accept-Encoding': acceptEncoding };
        const req = http.request(new URL(base), { method, path: urlPath, headers }, (res) => {
            const chunks = [];
            res.on('data', (chunk) => chunks.push(chunk));
            res.on('end', () => {
                resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) });
            });
        });
        req.on('error', reject);
        req.end();
    });
}

before(async () => {
    scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'static-server-'));
    const root = path.join(scratch, 'site');
    fs.mkdirSync(path.join(root, 'sub'), { recursive: true });
    fs.writeFileSync(path.join(scratch, 'secret.txt'), 'outside');
    fs.writeFileSync(path.join(root, 'index.html'), 'index');
    fs.writeFileSync(path.join(root, 'sub', 'index.html'), 'sub index');
    fs.writeFileSync(path.join(root, 'game.wasm'), wasm);
    fs.writeFileSync(path.join(root, 'game.wasm.br'), zlib.brotliCompressSync(wasm));
    fs.writeFileSync(path.join(root, 'game.js'), script);
    fs.writeFileSync(path.join(root, 'game.js.gz'), zlib.gzipSync(script));
    fs.writeFileSync(path.join(root, 'only compressed.data.gz'), zlib.gzipSync('packed'));
    fs.symlinkSync(path.join(scratch, 'secret.txt'), path.join(root, 'link-out.txt'));
    ({ server, url: base } = await startStaticServer({ root }));
});

after(() => {
    server?.close();
    fs.rmSync(scratch, { recursive: true, force: true });
});

test('serves files with their type, precompressed copies when the client accepts them', async () => {
    const cases = [
        { path: '/', accept: undefined, type: 'text/html; charset=utf-8', encoding: undefined, body: 'index' },
        { path: '/sub/', accept: 'gzip', type: 'text/html; charset=utf-8', encoding: undefined, body: 'sub index' },
        { path: '/game.wasm', accept: undefined, type: 'application/wasm', encoding: undefined, body: wasm },
        { path: '/game.wasm', accept: 'gzip, deflate, br', type: 'application/wasm', encoding: 'br', body: wasm },
        { path: '/game.wasm', accept: 'br;q=0, gzip', type: 'application/wasm', encoding: undefined, body: wasm },
        { path: '/game.js', accept: 'br, gzip', type: 'text/javascript; charset=utf-8', encoding: 'gzip', body: script },
        { path: '/game.js', accept: 'identity', type: 'text/javascript; charset=utf-8', encoding: undefined, body: script },
        { path: '/only%20compressed.data', accept: 'gzip', type: 'application/octet-stream', encoding: 'gzip', body: 'packed' },
    ];
    for (const c of cases) {
        const res = await request(c.path, { acceptEncoding: c.accept });
        const label = `${c.path} accepting ${c.accept}`;
        assert.equal(res.status, 200, label);
        assert.equal(res.headers['content-type'], c.type, label);
        assert.equal(res.headers['content-encoding'], c.encoding, label);
        assert.equal(Number(res.headers['content-length']), res.body.length, label);
        const decode = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync }[c.encoding];
        const decoded = decode ? decode(res.body) : res.body;
        assert.deepEqual(decoded, Buffer.from(c.body), label);
    }
});

test('refuses paths outside its folder and what it does not hold', async () => {
    const cases = [
        ['/../secret.txt', 404],
        ['/%2e%2e/secret.txt', 404],
        ['/sub/..%2f..%2fsecret.txt', 404],
        ['/link-out.txt', 404],
        ['/missing.js', 404],
        ['/only%20compressed.data', 404],
        ['/%E0%A4%A', 404],
        ['/game.js%00.png', 404],
    ];
    for (const [urlPath, status] of cases) {
        const res = await request(urlPath);
        assert.equal(res.status, status, urlPath);
        assert.doesNotMatch(res.body.toString(), /outside/, urlPath);
    }
});

test('answers HEAD without a body and refuses other methods', async () => {
    const head = await request('/game.wasm', { method: 'HEAD' });
    assert.equal(head.status, 200);
    assert.equal(Number(head.headers['content-length']), wasm.length);
    assert.equal(head.body.length, 0);
    const post = await request('/game.wasm', { method: 'POST' });
    assert.equal(post.status, 405);
});

test('run as a program, it binds loopback and prints the address it serves', async () => {
    const server = path.join(here, 'static-server.mjs');
    const child = spawn(process.execPath, [server, scratch, '--port', '0']);
    try {
        const line = await new Promise((resolve, reject) => {
            child.stdout.once('data', (data) => resolve(data.toString().trim()));
            child.once('exit', (code) => reject(new Error(`exited with ${code}`)));
        });
        const url = line.match(/ at (http:\/\/127\.0\.0\.1:\d+\/)$/)?.[1];
        assert.ok(url, line);
        const res = await fetch(new URL('site/index.html', url));
        assert.equal(await res.text(), 'index');
    } finally {
        child.kill();
    }
});
