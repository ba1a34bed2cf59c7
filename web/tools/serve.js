// node serve.js FOLDER [PORT]
import {readTree} from './files.js';
import {serve} from './server.js';

// A browser keeps progress by address, so the port does not change by itself.
const [folder, port = '8080'] = process.argv.slice(2);
try {
  if (!/^\d+$/.test(port)) throw new Error('that is not a port number');
  const {address} = await serve(new Map(readTree(folder)), Number(port));
  console.log(`Tresses is at ${address} (Ctrl+C stops it)`);
} catch (error) {
  console.error(`error: cannot serve on port ${port}: ${error.message}`);
  process.exitCode = 1;
}
