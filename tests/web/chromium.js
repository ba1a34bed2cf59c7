// The browser that the tests drive, posing as a phone.
import assert from 'node:assert/strict';
import {existsSync} from 'node:fs';
import {delimiter, join} from 'node:path';

/** Half a pixel to the point, since every pixel is drawn in software. */
export const SCREEN = {viewport: {width: 360, height: 720}, deviceScaleFactor: 0.5, isMobile: true, hasTouch: true};
export const FLAGS = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic',
                      '--disable-background-networking', '--disable-component-update', '--disable-sync'];

export function findChromium() {
  const found = process.env.PATH.split(delimiter).map((folder) => join(folder, 'chromium')).find(existsSync);
  return process.env.CHROMIUM ?? found ?? assert.fail('chromium is not on the PATH; name it in CHROMIUM');
}

