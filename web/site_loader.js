// Brings the game into the page: the program (chaat-corner.js and .wasm) and the asset pack
// (chaat-corner.data) are downloaded here, so that the bar over the loading picture fills as
// they arrive, a failed file is named with a button that tries again, and a retry fetches only
// what has not arrived. Once all three are here the program runs on them. The page's storage
// is asked at once, in parallel, so that a storage that never answers costs no more than 3 s
// of the download. When the game runs, the service worker is registered, which keeps the whole
// site for the next launch, online or not.
'use strict';

(function () {
  const program = 'chaat-corner.js';
  const files = [program, 'chaat-corner.wasm', 'chaat-corner.data'];
  const storageWaitMs = 3000;
  const sizes = JSON.parse(document.getElementById('site-sizes').textContent);
  const arrived = new Map();
  const counted = new Map(files.map((file) => [file, 0]));

  const bar = document.getElementById('progress');
  const fill = document.getElementById('progress-fill');
  const failure = document.getElementById('failure');
  const detail = document.getElementById('failure-detail');
  const retry = document.getElementById('retry');
  let again = () => {};

  function showProgress() {
    let total = 0;
    let loaded = 0;
    for (const file of files) {
      const size = sizes[file] || 0;
      total += size;
      loaded += Math.min(counted.get(file), size);
    }
    const fraction = total > 0 ? loaded / total : 0;
    fill.style.width = (100 * fraction).toFixed(1) + '%';
    bar.setAttribute('aria-valuenow', Math.round(100 * fraction));
  }

  function fail(reason, tryAgain) {
    console.error('chaat-corner: cannot load the game: ' + reason);
    detail.textContent = reason;
    again = tryAgain;
    failure.hidden = false;
    retry.focus();
  }

  retry.addEventListener('click', () => {
    failure.hidden = true;
    again();
  });

  // Whether the page's storage answers within 3 s: true when it opened (or refused), false
  // when it kept silent. A late answer changes nothing.
  function askStorage() {
    return new Promise((resolve) => {
      setTimeout(() => resolve(false), storageWaitMs);
      let request;
      try {
        request = indexedDB.open('/chaat-corner');
      } catch (error) {
        resolve(true);
        return;
      }
      request.onsuccess = () => {
        request.result.close();
        resolve(true);
      };
      request.onerror = () => resolve(true);
      request.onblocked = () => resolve(true);
    });
  }

  function startProgram(text) {
    Module.wasmBinary = arrived.get('chaat-corner.wasm');
    // The pack is handed over once; the program keeps what it unpacks.
    const pack = arrived.get('chaat-corner.data');
    Module.getPreloadedPackage = () => pack;
    arrived.clear();
    const script = document.createElement('script');
    script.src = URL.createObjectURL(new Blob([text], { type: 'text/javascript' }));
    document.body.appendChild(script);
  }

  function download() {
    const missing = files.filter((file) => !arrived.has(file));
    let failed = null;
    return Promise.all(missing.map((file) => {
      counted.set(file, 0);
      showProgress();
      return downloadFile(file, {
        onBytes: (count) => {
          counted.set(file, counted.get(file) + count);
          showProgress();
        },
      }).then((bytes) => {
        arrived.set(file, bytes);
      }, (error) => {
        failed = failed || error;
      });
    })).then(() => {
      if (failed) {
        fail(failed.message, download);
        return;
      }
      startProgram(new TextDecoder().decode(arrived.get(program)));
    });
  }

  // A page run by a kept build looks for a new one at once (the browser alone would wait a
  // minute); a new build is fetched while the game plays and runs from the next launch.
  function keepSiteOffline() {
    if (!('serviceWorker' in navigator)) return;
    const kept = Boolean(navigator.serviceWorker.controller);
    navigator.serviceWorker.register('service-worker.js')
      .then((registration) => (kept ? registration.update() : null))
      .catch((error) => {
        console.info('chaat-corner: no new build of the site fetched now: ' + error.message);
      });
  }

  Module.storageAnswers = 'indexedDB' in window ? askStorage() : Promise.resolve(true);
  Module.onAbort = (what) => fail('the game stopped (' + what + ')', () => location.reload());
  Module.postRun = [() => {
    bar.hidden = true;
    keepSiteOffline();
  }];
  download();
})();
