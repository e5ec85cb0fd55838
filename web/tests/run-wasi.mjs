// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a WASI program under node: node run-wasi.mjs PROGRAM.wasm [ARGUMENTS...],
// with the current folder and /tmp open to it; its exit status is node's.
import { readFile } from 'node:fs/promises';
import { WASI } from 'node:wasi';
import { argv, cwd, env, exit } from 'node:process';

const [program, ...rest] = argv.slice(2);
const wasi = new WASI({
    version: 'preview1',
    args: [program, ...rest],
    env: { LANG: env.LANG ?? 'C' },
    preopens: { '.': cwd(), '/tmp': '/tmp' },
    returnOnExit: true,
});
const module = await WebAssembly.compile(await readFile(program));
const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
exit(wasi.start(instance));
