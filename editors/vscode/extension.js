// The editor's side of Tarn: the language client that starts `tarn lsp`,
// and the commands that run a script headless and build its program.
'use strict';

const vscode = require('vscode');
const { LanguageClient } = require('vscode-languageclient/node');

let client;

function tarnPath() {
  return vscode.workspace.getConfiguration('tarn').get('path') || 'tarn';
}

// A shell word for a path: quoted, with its own quotes escaped.
function quoted(text) {
  return process.platform === 'win32' ? `"${text}"` : `'${text.replace(/'/g, `'\\''`)}'`;
}

// The script of the active editor, saved first so that the tool reads what is shown.
async function activeScript() {
  const editor = vscode.window.activeTextEditor;
  if (!editor || editor.document.languageId !== 'tarn') {
    vscode.window.showErrorMessage('Tarn: open a .rvo script first.');
    return undefined;
  }
  if (editor.document.isDirty && !(await editor.document.save())) return undefined;
  return editor.document.uri.fsPath;
}

// Runs tarn with the script in a terminal of its own, where its output,
// message boxes and findings are shown as on the command line.
async function runInTerminal(command) {
  const script = await activeScript();
  if (!script) return;
  const terminal = vscode.window.createTerminal({ name: `tarn ${command}` });
  terminal.show();
  terminal.sendText(`${quoted(tarnPath())} ${command} ${quoted(script)}`);
}

function activate(context) {
  context.subscriptions.push(
    vscode.commands.registerCommand('tarn.run', () => runInTerminal('run')),
    vscode.commands.registerCommand('tarn.build', () => runInTerminal('build')),
  );
  const server = { command: tarnPath(), args: ['lsp'] };
  client = new LanguageClient('tarn', 'Tarn', { run: server, debug: server }, {
    documentSelector: [{ language: 'tarn' }],
  });
  client.start().catch((error) => {
    vscode.window.showErrorMessage(`Tarn: cannot start "${tarnPath()} lsp" (${error.message}); set tarn.path.`);
  });
}

function deactivate() {
  return client ? client.stop() : undefined;
}

module.exports = { activate, deactivate };
