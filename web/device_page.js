// The page as an app on a phone: the first touch asks for full screen and a landscape lock,
// and while the page is seen the screen is kept from dimming (a child watching the puris fry
// touches nothing for a while). A browser that allows neither is simply played in as it is;
// the console says what was refused.
'use strict';

(function () {
  const say = (line) => console.info('chaat-corner: ' + line);

  function lockLandscape() {
    const orientation = screen.orientation;
    if (!orientation || !orientation.lock) return Promise.resolve();
    return orientation.lock('landscape').catch((error) => {
      say('the screen keeps its own orientation (' + error.name + ')');
    });
  }

  function askFullScreen() {
    const page = document.documentElement;
    const request = page.requestFullscreen || page.webkitRequestFullscreen;
    const already = document.fullscreenElement || document.webkitFullscreenElement ||
      matchMedia('(display-mode: fullscreen)').matches;
    if (already || !request) return lockLandscape();
    let asked;
    try {
      asked = Promise.resolve(request.call(page, { navigationUI: 'hide' }));
    } catch (error) {
      asked = Promise.reject(error);
    }
    return asked.then(lockLandscape, (error) => {
      say('the page stays as it is, not full screen (' + error.name + ')');
    });
  }

  // Touch end, pointer up and a key: the events that let a page ask for full screen.
  const gestures = ['touchend', 'pointerup', 'keydown'];
  function onFirstGesture() {
    for (const type of gestures) document.removeEventListener(type, onFirstGesture, true);
    askFullScreen();
  }
  for (const type of gestures) document.addEventListener(type, onFirstGesture, true);

  let awake = null;
  let asking = false;
  function keepAwake() {
    if (!navigator.wakeLock || awake || asking || document.visibilityState !== 'visible') return;
    asking = true;
    navigator.wakeLock.request('screen').then((lock) => {
      asking = false;
      if (document.visibilityState !== 'visible') {
        lock.release();
        return;
      }
      awake = lock;
      lock.addEventListener('release', () => {
        if (awake === lock) awake = null;
        say('the screen may dim');
      });
      say('the screen stays awake');
    }, (error) => {
      asking = false;
      say('the screen may dim (' + error.name + ')');
    });
  }

  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') {
      keepAwake();
    } else if (awake) {
      awake.release();
    }
  });
  keepAwake();
})();
