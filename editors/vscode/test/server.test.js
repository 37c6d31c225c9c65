// The language server end to end: `tarn lsp` started as an editor starts
// it, driven over standard input and output by the protocol's own client.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const path = require('node:path');
const { spawn } = require('node:child_process');
const {
  createProtocolConnection, StreamMessageReader, StreamMessageWriter,
  InitializeRequest, InitializedNotification, DidOpenTextDocumentNotification,
  DidChangeTextDocumentNotification, PublishDiagnosticsNotification, HoverRequest,
  CompletionRequest, DefinitionRequest, RenameRequest, DocumentSymbolRequest,
  SemanticTokensRequest, SignatureHelpRequest, ShutdownRequest, ExitNotification,
} = require('vscode-languageserver-protocol/node');

const tarn = process.env.TARN || path.join(__dirname, '..', '..', '..', 'build', 'native', 'tools', 'tarn', 'tarn');
const uri = 'file:///work/counter.rvo';
const script = [
  'DEFNUM count',
  'DEFSTR text$',
  'WIN 0 0 300 200 WS_CAPTION "Counter"',
  'wControl Wbutton 40 120 50 20 SYS_TYPE 100',
  'WAIT',
  'SUBID 100',
  'count = count + 1',
  'GOSUB show',
  'ENDSUB',
  'SUB show',
  'CONVERT text$ = STR$(count)',
  'SETTEXT 100 text$',
  'RETURN',
  '',
].join('\n');

function start() {
  const server = spawn(tarn, ['lsp'], { stdio: ['pipe', 'pipe', 'inherit'] });
  const connection = createProtocolConnection(new StreamMessageReader(server.stdout), new StreamMessageWriter(server.stdin));
  const diagnostics = [];
  let waiting = null;
  connection.onNotification(PublishDiagnosticsNotification.type, (params) => {
    diagnostics.push(params);
    if (waiting) waiting();
  });
  connection.listen();
  // The diagnostics of the next change, once they arrive.
  const next = (count) => new Promise((resolve) => {
    const check = () => { if (diagnostics.length >= count) { waiting = null; resolve(diagnostics[count - 1]); } };
    waiting = check;
    check();
  });
  return { server, connection, next };
}

test('a session of typing a script', async () => {
  const { server, connection, next } = start();
  const exited = new Promise((resolve) => server.on('exit', (code) => resolve(code)));
  const init = await connection.sendRequest(InitializeRequest.type, { processId: process.pid, rootUri: null, capabilities: {} });
  assert.strictEqual(init.capabilities.textDocumentSync.change, 1);
  assert.ok(init.capabilities.semanticTokensProvider.legend.tokenTypes.includes('keyword'));
  connection.sendNotification(InitializedNotification.type, {});

  connection.sendNotification(DidOpenTextDocumentNotification.type, {
    textDocument: { uri, languageId: 'tarn', version: 1, text: script },
  });
  assert.deepStrictEqual((await next(1)).diagnostics, []);

  // A line typed halfway: every prefix gets its diagnostics, and the typo is named.
  const typed = 'MESAGEBOX "a" & "b"';
  for (let n = 1; n <= typed.length; n++) {
    connection.sendNotification(DidChangeTextDocumentNotification.type, {
      textDocument: { uri, version: n + 1 }, contentChanges: [{ text: script + typed.slice(0, n) }],
    });
  }
  const last = await next(typed.length + 1);
  assert.strictEqual(last.version, typed.length + 1);
  assert.strictEqual(last.diagnostics.length, 1);
  assert.strictEqual(last.diagnostics[0].code, 'T101');
  assert.match(last.diagnostics[0].message, /did you mean MESSAGEBOX\?/);
  assert.strictEqual(last.diagnostics[0].range.start.line, 13);

  const hover = await connection.sendRequest(HoverRequest.type, { textDocument: { uri }, position: { line: 3, character: 3 } });
  assert.match(hover.contents.value, /WCONTROL type:kind/);

  const styles = await connection.sendRequest(CompletionRequest.type, { textDocument: { uri }, position: { line: 3, character: 30 } });
  assert.ok(styles.items.some((i) => i.label === 'FLAT_TYPE'));

  const help = await connection.sendRequest(SignatureHelpRequest.type, { textDocument: { uri }, position: { line: 3, character: 20 } });
  assert.strictEqual(help.activeParameter, 2);

  const definition = await connection.sendRequest(DefinitionRequest.type, { textDocument: { uri }, position: { line: 7, character: 7 } });
  assert.strictEqual(definition[0].range.start.line, 9);

  const rename = await connection.sendRequest(RenameRequest.type, { textDocument: { uri }, position: { line: 0, character: 8 }, newName: 'clicks' });
  assert.strictEqual(rename.changes[uri].length, 4);

  const outline = await connection.sendRequest(DocumentSymbolRequest.type, { textDocument: { uri } });
  assert.deepStrictEqual(outline.map((s) => s.name), ['SUBID 100', 'SUB show']);

  const tokens = await connection.sendRequest(SemanticTokensRequest.type, { textDocument: { uri } });
  assert.strictEqual(tokens.data.length % 5, 0);
  assert.ok(tokens.data.length > 0);

  await connection.sendRequest(ShutdownRequest.type);
  connection.sendNotification(ExitNotification.type);
  assert.strictEqual(await exited, 0);
  connection.dispose();
});
