// Makes a built site one versioned whole: writes the program's file sizes into its index.html
// (for the loading bar), then its service-worker.js from web/service-worker.js, naming every
// file of the site with its SHA-256 and the build by a hash of them all. Run again on a
// changed site, it makes a new build; on the same site, the same one.
//
//   node tools/web/offline-site.mjs SITE_DIR
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const template = path.join(here, '../../web/service-worker.js');
const worker = 'service-worker.js';
const program = ['chaat-corner.js', 'chaat-corner.wasm', 'chaat-corner.data'];

// What the server keeps beside the site's files and is never part of a build.
const notOfTheBuild = (name) => name === worker || name.endsWith('.br') || name.endsWith('.gz') ||
    name.endsWith('.stamp') || name.startsWith('.');

function siteFiles(root, folder = '') {
    const out = [];
    for (const entry of fs.readdirSync(path.join(root, folder), { withFileTypes: true })) {
        const name = path.posix.join(folder, entry.name);
        if (entry.isDirectory()) out.push(...siteFiles(root, name));
        else if (entry.isFile() && !notOfTheBuild(entry.name)) out.push(name);
    }
    return out.sort();
}

function writeSizes(root) {
    const page = path.join(root, 'index.html');
    const sizes = Object.fromEntries(program.map((f) => [f, fs.statSync(path.join(root, f)).size]));
    const text = fs.readFileSync(page, 'utf8');
    const filled = text.replace(
        /(<script id="site-sizes" type="application\/json">)[^<]*(<\/script>)/,
        (_, open, close) => open + JSON.stringify(sizes) + close);
    if (filled === text && !text.includes(JSON.stringify(sizes))) {
        throw new Error(`${page} has no site-sizes script to fill`);
    }
    fs.writeFileSync(page, filled);
}

function writeWorker(root) {
    const files = siteFiles(root).map((name) => [name,
        crypto.createHash('sha256').update(fs.readFileSync(path.join(root, name))).digest('hex')]);
    const build = crypto.createHash('sha256')
        .update(files.map(([name, digest]) => `${digest}  ${name}\n`).join(''))
        .digest('hex').slice(0, 16);
    const site = `const site = ${JSON.stringify({ build, files }, null, 1)};`;
    const text = fs.readFileSync(template, 'utf8');
    const written = text.replace(/^const site = \{ build: '', files: \[\] \};$/m, () => site);
    if (written === text) throw new Error(`${template} has no site line to fill`);
    fs.writeFileSync(path.join(root, worker), written);
    return build;
}

const [root] = process.argv.slice(2);
if (!root) {
    console.error('usage: offline-site.mjs SITE_DIR');
    process.exit(2);
}
writeSizes(root);
console.log(`offline-site: build ${writeWorker(root)}`);
