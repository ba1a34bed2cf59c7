// Measures a first visit to build/web on a good 4G link, as Chromium emulates it: node measure.js [RUNS]
// Prints, for each run, the seconds to the first picture, the bytes that came before it, and those of the whole visit.
import {fileURLToPath} from 'node:url';

import {chromium} from 'playwright-core';

import {readTree} from '../../web/tools/files.js';
import {serve} from '../../web/tools/server.js';
import {FLAGS, SCREEN, findChromium} from './chromium.js';

const SITE = readTree(fileURLToPath(new URL('../../build/web', import.meta.url)));

const LINK = {offline: false, downloadThroughput: 12e6 / 8, uploadThroughput: 12e6 / 8, latency: 70};
const runs = Number(process.argv[2] ?? 3);

const browser = await chromium.launch({executablePath: findChromium(), args: FLAGS});
for (let run = 0; run < runs; ++run) {
  const server = await serve(new Map(SITE), 0);
  const context = await browser.newContext(SCREEN);
  const page = await context.newPage();
  const devTools = await context.newCDPSession(page);
  await devTools.send('Network.enable');
  await devTools.send('Network.emulateNetworkConditions', LINK);
  let bytes = 0;
  devTools.on('Network.loadingFinished', ({encodedDataLength}) => bytes += encodedDataLength);
  const start = Date.now();
  await page.goto(server.address);
  await page.waitForFunction(() => document.querySelector('#curtain.raised, #message:not([hidden])'), null,
                             {polling: 10, timeout: 0});
  const firstPicture = (Date.now() - start) / 1000;
  const before = bytes;
  await page.waitForFunction(() => game.download.isComplete, null, {polling: 100, timeout: 0});
  console.log(`first picture ${firstPicture.toFixed(2)} s after ${(before / 1e6).toFixed(2)} MB;` +
              ` the whole visit ${(bytes / 1e6).toFixed(2)} MB in ${((Date.now() - start) / 1000).toFixed(1)} s`);
  await context.close();
  server.stop();
}
await browser.close();
