// Decodes pictures on other threads, so that a phone's cores share the work of the launch. Runs as a worker.
import {decode} from './codings.js';

addEventListener('message', async ({data: {id, file, bytes}}) => {
  try {
    const files = await decode(file, bytes);
    postMessage({id, files}, files.map(([, content]) => content.buffer));
  } catch (error) {
    postMessage({id, error: error.message});
  }
});
