import { openBrowser } from '/work/wt/web/tests/web/browser.mjs';
import { startStaticServer } from '/work/wt/web/tests/web/static-server.mjs';
const { server, url } = await startStaticServer({ root: '/work/wt/web/build-web/game/site' });
const session = await openBrowser({});
await session.goto(url + '?trace=console');
await session.waitForConsoleLine(/"scene","name":"MainMenu"/, 60000);
const fps = await session.page.evaluate(() => new Promise((resolve) => {
  let n = 0; const t0 = performance.now();
  const f = () => { n++; if (performance.now() - t0 < 4000) requestAnimationFrame(f); else resolve(n / 4); };
  requestAnimationFrame(f);
}));
console.log(process.env.X, 'rAF per second', fps);
await session.close(); server.close();
