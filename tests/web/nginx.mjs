// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
// The page as a real web server sends it: Debian's nginx with the project's own server
// block (web/host/nginx.conf, its `listen` and `root` lines changed as a person would),
// run as an ordinary process on a free port of 127.0.0.1 with a prefix and configuration
// of its own, and stopped afterwards.  The host returned serves `dir` (which may be
// swapped: the root is a link to it), and `down(true)` stops the server, as when the
// network has dropped, until `down(false)`.
import {spawn} from 'node:child_process';
import {mkdtemp, readFile, rename, rm, symlink, writeFile} from 'node:fs/promises';
import {createServer} from 'node:net';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

const project = new URL('../..', import.meta.url).pathname;

async function freePort() {
  const probe = createServer();
  await new Promise((ok) => probe.listen(0, '127.0.0.1', ok));
  const {port} = probe.address();
  await new Promise((ok) => probe.close(ok));
  return port;
}

export async function nginx(dir) {
  const prefix = await mkdtemp(join(tmpdir(), 'sorato-nginx-'));
  const port = await freePort();
  const site = (await readFile(join(project, 'web/host/nginx.conf'), 'utf8'))
      .replace(/^ {4}listen .*;$/m, `    listen 127.0.0.1:${port};`)
      .replace(/^ {4}root .*;$/m, `    root ${prefix}/root;`);
  await writeFile(join(prefix, 'site.conf'), site);
  await writeFile(join(prefix, 'nginx.conf'), `
daemon off;
master_process off;
pid ${prefix}/nginx.pid;
error_log ${prefix}/error.log;
load_module /usr/lib/nginx/modules/ngx_http_brotli_static_module.so;
events { worker_connections 64; }
http { access_log off; include ${prefix}/site.conf; }
`);
  let process = null;
  const host = {base: `http://127.0.0.1:${port}/`};
  // Started, it answers once it has taken its port; one that exits has failed (its log says why).
  async function start() {
    process = spawn('nginx', ['-p', prefix, '-c', join(prefix, 'nginx.conf'), '-e', join(prefix, 'error.log')],
                    {stdio: 'inherit'});
    process.exited = new Promise((ok) => process.once('exit', () => ok(true)));
    while (!(await fetch(host.base, {method: 'HEAD'}).then(() => true, () => false))) {
      if (await Promise.race([process.exited, new Promise((ok) => setTimeout(() => ok(false), 50))])) {
        throw new Error(`nginx did not start: ${await readFile(join(prefix, 'error.log'), 'utf8')}`);
      }
    }
  }
  async function stop() {
    process?.kill('SIGTERM');
    await process?.exited;
    process = null;
  }
  async function point(at) {
    await symlink(at, join(prefix, 'root.new'));
    await rename(join(prefix, 'root.new'), join(prefix, 'root'));
  }
  await point(dir);
  await start();
  return Object.assign(host, {
    setDir: point,
    down: async (on) => (on ? stop() : start()),
    close: async () => {
      await stop();
      await rm(prefix, {recursive: true, force: true});
    },
  });
}
