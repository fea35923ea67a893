// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// Runs a wasm32-wasi program under the build machine's Node, as an emulator
// runs a cross target's: its standard streams are Node's, its arguments
// follow its file, and its exit status becomes Node's. A trap (wasi-libc's
// abort() is one) is reported on standard error and exits 134, the status a
// shell gives a host process that abort() ends. Node warns that WASI is
// experimental; the toolchain file runs this with --no-warnings, so the
// program's output is all there is.
//
//   node --no-warnings wasi-run.mjs PROGRAM [ARGS...]
import { readFile } from 'node:fs/promises';
import process from 'node:process';
import { WASI } from 'node:wasi';

const [program, ...args] = process.argv.slice(2);
if (program === undefined) {
  process.stderr.write('usage: wasi-run.mjs PROGRAM [ARGS...]\n');
  process.exit(2);
}

// returnOnExit: the program's proc_exit returns its status to start()
// rather than ending Node at once. No directory is opened to the program.
const wasi = new WASI({
  version: 'preview1',
  args: [program, ...args],
  env: process.env,
  returnOnExit: true,
});
const module = await WebAssembly.compile(await readFile(program));
const instance = await WebAssembly.instantiate(module, {
  wasi_snapshot_preview1: wasi.wasiImport,
});
try {
  process.exitCode = wasi.start(instance);
} catch (error) {
  if (!(error instanceof WebAssembly.RuntimeError)) {
    throw error;
  }
  process.stderr.write(`${program}: trap: ${error.message}\n`);
  process.exitCode = 134;
}
