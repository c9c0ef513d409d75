// Writes FILE.gz and FILE.br beside each named file of a folder, at the strongest settings,
// for a static server that sends them to browsers that accept them.
//
//   node tools/web/precompress.mjs DIR FILE...
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const [dir, ...files] = process.argv.slice(2);
for (const file of files) {
    const bytes = fs.readFileSync(path.join(dir, file));
    fs.writeFileSync(path.join(dir, `${file}.gz`), zlib.gzipSync(bytes, { level: 9 }));
    fs.writeFileSync(path.join(dir, `${file}.br`), zlib.brotliCompressSync(bytes, {
        params: {
            [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
            [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
        },
    }));
}
