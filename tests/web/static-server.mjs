// A static file server for browser builds, on Node's standard library alone. It serves .wasm as
// application/wasm and, when the client accepts them, the precompressed FILE.br or FILE.gz beside
// FILE with its Content-Encoding.
//
//   node tests/web/static-server.mjs DIR [--port N] [--host ADDRESS | --lan]
//
// It binds 127.0.0.1 unless told otherwise (--lan: this machine's own network address, so a phone
// on the same network can play) and prints the address it serves.
//
// For the browser tests, startStaticServer also hands back a control of what it serves: another
// folder at the same address (a new build of the site), and a network that fails on chosen files
// (an error status, a connection that breaks half way, or none at all).
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const contentTypes = {
    '.css': 'text/css; charset=utf-8',
    '.data': 'application/octet-stream',
    '.html': 'text/html; charset=utf-8',
    '.ico': 'image/x-icon',
    '.jpg': 'image/jpeg',
    '.js': 'text/javascript; charset=utf-8',
    '.json': 'application/json',
    '.mjs': 'text/javascript; charset=utf-8',
    '.mp3': 'audio/mpeg',
    '.ogg': 'audio/ogg',
    '.plist': 'application/xml',
    '.png': 'image/png',
    '.script': 'text/plain; charset=utf-8',
    '.svg': 'image/svg+xml',
    '.ttf': 'font/ttf',
    '.txt': 'text/plain; charset=utf-8',
    '.wasm': 'application/wasm',
    '.wav': 'audio/wav',
    '.webmanifest': 'application/manifest+json',
};

// Preferred first.
const precompressed = [
    { encoding: 'br', suffix: '.br' },
    { encoding: 'gzip', suffix: '.gz' },
];

function acceptedEncodings(header) {
    const accepted = new Set();
    for (const part of (header ?? '').split(',')) {
        const [name, ...params] = part.trim().toLowerCase().split(';');
        const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
        if (name && (!q || Number(q.slice(2)) > 0)) accepted.add(name);
    }
    return accepted;
}

function isFile(file) {
    try {
        return fs.statSync(file).isFile();
    } catch {
        return false;
    }
}

function isDirectory(file) {
    try {
        return fs.statSync(file).isDirectory();
    } catch {
        return false;
    }
}

function isInside(root, file) {
    return file === root || file.startsWith(root + path.sep);
}

// The file a request path names under root (a folder names its index.html), or null. Normalising
// the path as an absolute one drops every ".." that would climb above root.
function fileFor(root, urlPath) {
    let decoded;
    try {
        decoded = decodeURIComponent(urlPath);
    } catch {
        return null;
    }
    if (decoded.includes('\0')) return null;
    const file = path.join(root, path.posix.normalize('/' + decoded));
    return isDirectory(file) ? path.join(file, 'index.html') : file;
}

// The precompressed copy the client accepts, else the file itself; null when neither exists.
function pickVariant(file, acceptEncoding) {
    const accepted = acceptedEncodings(acceptEncoding);
    for (const { encoding, suffix } of precompressed) {
        if (accepted.has(encoding) && isFile(file + suffix)) {
            return { file: file + suffix, encoding };
        }
    }
    return isFile(file) ? { file, encoding: null } : null;
}

// Sends `file` whole, or only its first `cutAfter` bytes before the connection breaks, or its
// first `stallAfter` bytes and then nothing more.
function send(file, response, { cutAfter, stallAfter } = {}) {
    const part = cutAfter ?? stallAfter;
    const stream = fs.createReadStream(file, part === undefined ? {} : { end: part - 1 });
    stream.on('error', () => response.destroy());
    if (part === undefined) {
        stream.pipe(response);
        return;
    }
    stream.on('data', (chunk) => response.write(chunk));
    if (cutAfter !== undefined) stream.on('end', () => response.destroy());
}

function respond(root, request, response, fault) {
    if (fault?.delayMs) {
        setTimeout(() => respond(root, request, response, null), fault.delayMs);
        return;
    }
    if (fault?.offline) {
        request.socket.destroy();
        return;
    }
    if (fault?.status) {
        response.writeHead(fault.status, { 'Content-Type': 'text/plain; charset=utf-8' }).end();
        return;
    }
    if (request.method !== 'GET' && request.method !== 'HEAD') {
        response.writeHead(405, { Allow: 'GET, HEAD' }).end();
        return;
    }
    const file = fileFor(root, new URL(request.url, 'http://localhost').pathname);
    const variant = file && pickVariant(file, request.headers['accept-encoding']);
    // A link inside root may point outside it.
    if (!variant || !isInside(root, fs.realpathSync(variant.file))) {
        response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('not found\n');
        return;
    }
    const type = contentTypes[path.extname(file).toLowerCase()] ?? 'application/octet-stream';
    const headers = {
        'Content-Type': type,
        'Content-Length': fs.statSync(variant.file).size,
        'Cache-Control': 'no-cache',
        Vary: 'Accept-Encoding',
    };
    if (variant.encoding) headers['Content-Encoding'] = variant.encoding;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') {
        response.end();
        return;
    }
    send(variant.file, response, fault ?? {});
}

// Serves root on host:port (port 0: a free one); resolves to { server, url, control }.
// control.serve(folder) serves another folder from the next request on; control.fault is a
// function of a request's path giving null (served) or how it fails: { status: 404 },
// { cutAfter: BYTES } (the connection breaks after that many bytes of the body),
// { stallAfter: BYTES } (nothing more comes after them), { delayMs: MS } (served whole, that
// much later) or { offline: true } (the connection is dropped at once).
export function startStaticServer({ root, host = '127.0.0.1', port = 0 }) {
    let realRoot = fs.realpathSync(root);
    const control = {
        fault: () => null,
        serve(folder) {
            realRoot = fs.realpathSync(folder);
        },
    };
    const server = http.createServer((request, response) => respond(realRoot, request, response,
        control.fault(new URL(request.url, 'http://localhost').pathname)));
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, host, () => {
            const address = server.address();
            const shownHost = address.family === 'IPv6' ? `[${address.address}]` : address.address;
            resolve({ server, url: `http://${shownHost}:${address.port}/`, control });
        });
    });
}

function networkAddress() {
    for (const addresses of Object.values(os.networkInterfaces())) {
        for (const a of addresses ?? []) {
            if (a.family === 'IPv4' && !a.internal) return a.address;
        }
    }
    return null;
}

function parseArguments(argv) {
    const options = { root: null, host: '127.0.0.1', port: 8080 };
    for (let i = 0; i < argv.length; i++) {
        const arg = argv[i];
        if (arg === '--port') options.port = Number(argv[++i]);
        else if (arg === '--host') options.host = argv[++i];
        else if (arg === '--lan') options.host = networkAddress();
        else if (!arg.startsWith('--') && options.root === null) options.root = arg;
        else throw new Error(`unknown argument ${arg}`);
    }
    if (!options.root) throw new Error('no folder to serve');
    if (!options.host) throw new Error('this machine has no network address besides loopback');
    if (!Number.isInteger(options.port) || options.port < 0 || options.port > 65535) {
        throw new Error('--port takes a number from 0 to 65535');
    }
    return options;
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) {
    let options;
    try {
        options = parseArguments(process.argv.slice(2));
    } catch (error) {
        console.error(`static-server: ${error.message}`);
        console.error('usage: static-server.mjs DIR [--port N] [--host ADDRESS | --lan]');
        process.exit(2);
    }
    startStaticServer(options).then(
        ({ url }) => console.log(`serving ${options.root} at ${url}`),
        (error) => {
            console.error(`static-server: ${error.message}`);
            process.exit(1);
        },
    );
}
