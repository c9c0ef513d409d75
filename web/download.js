// One file of the site fetched whole, its bytes counted as they arrive. A download fails with
// a DownloadError saying why: the server answered with an error, the connection broke, or no
// byte came for `stallMs` (a connection that hangs would otherwise leave the page waiting for
// ever).
'use strict';

class DownloadError extends Error {
  constructor(file, reason) {
    super(file + ': ' + reason);
    this.file = file;
    this.reason = reason;
  }
}

// Resolves to the file's bytes as an ArrayBuffer. `onBytes(count)` hears of every piece.
async function downloadFile(url, { stallMs = 15000, onBytes = () => {} } = {}) {
  const file = new URL(url, location.href).pathname.split('/').pop();
  const abort = new AbortController();
  let stalled = false;
  let timer = 0;
  const watch = () => {
    clearTimeout(timer);
    timer = setTimeout(() => {
      stalled = true;
      abort.abort();
    }, stallMs);
  };
  const why = (error) => {
    if (error instanceof DownloadError) return error;
    if (stalled) return new DownloadError(file, 'nothing arrived for ' + stallMs / 1000 + ' s');
    return new DownloadError(file, 'the connection broke');
  };
  watch();
  try {
    const response = await fetch(url, { signal: abort.signal });
    if (!response.ok) throw new DownloadError(file, 'the server answered ' + response.status);
    const reader = response.body.getReader();
    const pieces = [];
    let length = 0;
    for (;;) {
      watch();
      const { done, value } = await reader.read();
      if (done) break;
      pieces.push(value);
      length += value.length;
      onBytes(value.length);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const piece of pieces) {
      bytes.set(piece, at);
      at += piece.length;
    }
    return bytes.buffer;
  } catch (error) {
    throw why(error);
  } finally {
    clearTimeout(timer);
  }
}
