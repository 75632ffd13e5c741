// The variant engine's library against Tarnvale's records, through the
// library's documented calls only. Arguments: the record tool, the number
// of games each way.
'use strict';
const { execFileSync } = require('child_process');
const path = require('path');
const ffish = require(path.join(process.cwd(), 'node_modules', 'ffish'));

const [tool, countText] = process.argv.slice(2);
const count = Number(countText);
const variant = 'fox-and-hounds';
let failures = 0;
const fail = (what) => {
  if (++failures <= 20) console.log('MISMATCH ' + what);
};
const placement = (fen) => fen.split(' ').slice(0, 2).join(' ');
const sorted = (list) => list.filter((m) => m).sort().join(' ');

function CheckTarnvalesGames() {
  const lines = execFileSync(tool, ['write', String(count), '39']).toString().trim().split('\n');
  let positions = 0;
  let compared = 0;
  for (const line of lines) {
    const game = JSON.parse(line);
    const start = game.positions[0].fen;
    if (ffish.validateFen(start, variant) !== 1) fail(`FEN refused: ${start}`);
    const board = new ffish.Board(variant, start);
    const played = [];
    for (const p of game.positions) {
      ++positions;
      if (!p.decided) ++compared;
      if (placement(board.fen()) !== placement(p.fen)) fail(`position ${board.fen()} vs ${p.fen}`);
      if (ffish.validateFen(p.fen, variant) !== 1) fail(`FEN refused: ${p.fen}`);
      const theirs = sorted(board.legalMoves().split(' '));
      if (!p.decided && theirs !== sorted(p.moves)) {
        fail(`moves in ${p.fen}: ${theirs} vs ${sorted(p.moves)}`);
      }
      if (p.played === null) break;
      board.push(p.played);
      played.push(p.played);
    }
    board.delete();
    const read = ffish.readGamePGN(game.pgn);
    if (read.headers('Variant') !== variant) fail(`variant tag of ${game.pgn}`);
    if (read.mainlineMoves().trim() !== played.join(' ')) {
      fail(`PGN moves ${read.mainlineMoves()} vs ${played.join(' ')} in\n${game.pgn}`);
    }
    read.delete();
  }
  console.log(`Tarnvale's ${lines.length} games and ${positions} positions accepted by the engine, ` +
              `the legal moves of ${compared} undecided ones equal`);
}

// Random games played by the engine from the starts Tarnvale wrote, each
// move written in the engine's own short notation.
function CheckTheEnginesGames() {
  const starts = execFileSync(tool, ['write', String(count), '40']).toString().trim().split('\n')
    .map((line) => JSON.parse(line).positions[0].fen);
  let seed = 7;
  const random = (n) => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed % n;
  };
  let pgn = '';
  const expected = [];
  for (const start of starts) {
    const board = new ffish.Board(variant, start);
    const fox = start.split(' ')[1] === 'w';
    let text = fox ? '' : '1... ';
    const moves = [];
    for (let ply = 0; ply < 80; ++ply) {
      const uci = board.legalMoves().split(' ').filter((m) => m);
      if (uci.length === 0) break;
      const san = board.legalMovesSan().split(' ').filter((m) => m);
      const i = random(uci.length);
      const whiteToMove = board.fen().split(' ')[1] === 'w';
      const number = board.fen().split(' ')[5];
      text += (whiteToMove ? `${number}. ` : '') + san[i] + ' ';
      board.push(uci[i]);
      moves.push(uci[i]);
    }
    board.delete();
    pgn += `[Event "engine game"]\n[Variant "${variant}"]\n[SetUp "1"]\n[FEN "${start}"]\n\n${text}*\n\n`;
    expected.push(`${start} | ${moves.join(' ')}${moves.length ? ' ' : ''}|`);
  }
  const read = execFileSync(tool, ['read'], { input: pgn }).toString().trim().split('\n');
  if (read.length !== expected.length) fail(`Tarnvale read ${read.length} of ${expected.length} games`);
  for (let i = 0; i < Math.min(read.length, expected.length); ++i) {
    if (!read[i].startsWith('ok ' + expected[i])) fail(`game ${i + 1}: ${read[i]} vs ${expected[i]}`);
    const [result, termination] = read[i].split(' | ').slice(-2);
    if (!['1-0', '0-1', '1/2-1/2', '*'].includes(result) || !termination) fail(`tags of game ${i + 1}`);
  }
  console.log(`the engine's ${expected.length} games: read by Tarnvale`);
}

ffish['onRuntimeInitialized'] = () => {
  // The library takes the variant's FENs only once a board of it was made.
  new ffish.Board(variant).delete();
  CheckTarnvalesGames();
  CheckTheEnginesGames();
  if (failures) {
    console.log(`${failures} mismatches`);
    process.exit(1);
  }
};
