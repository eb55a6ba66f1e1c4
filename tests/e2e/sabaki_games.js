// Independent games and replays for the SGF output tests, made with
// @sabaki/sgf and @sabaki/go-board, which share no code with ours.
//
//   node sabaki_games.js generate DIR SEED COUNT
//       Writes COUNT random legal games as DIR/gameNN.sgf: several board
//       sizes, captures and kos, passes, setup stones, a handicap without
//       setup stones, and a colour to move set with PL.
//   node sabaki_games.js replay FILE[@N] ...
//       Replays the main line of each file (stopping before move N when
//       given) and prints {"FILE[@N]": {"size": n, "rows": [...],
//       "toMove": "B" or "W"}} as JSON, rows from the top with X for
//       black, O for white and . for empty; {"error": text} when a file
//       does not parse or holds an illegal move.
const fs = require('fs')
const path = require('path')
const sgf = require('@sabaki/sgf')
const Board = require('@sabaki/go-board')

const BLACK = 1
const WHITE = -1

// A small seeded generator (mulberry32), so that the games are the same
// on every run.
function generator(seed) {
  let a = seed >>> 0
  return () => {
    a = (a + 0x6d2b79f5) >>> 0
    let t = a
    t = Math.imul(t ^ (t >>> 15), t | 1)
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61)
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296
  }
}

function point(size, [x, y]) {
  return sgf.stringifyVertex([x, y])
}

function noKo(board) {
  board._koInfo = {sign: 0, vertex: [-1, -1]}
  return board
}

function everyChainBreathes(board) {
  for (let y = 0; y < board.height; y++)
    for (let x = 0; x < board.width; x++)
      if (board.get([x, y]) !== 0 && !board.hasLiberties([x, y])) return false
  return true
}

function randomGame(rand, k) {
  const sizes = [5, 7, 9, 9, 13, 19, 21, 9, 6, 13]
  const kind = k % 4
  let size = sizes[k % sizes.length]
  if (kind === 2 && ![9, 13, 19].includes(size)) size = 9
  let board = Board.fromDimensions(size)
  let root = `(;GM[1]FF[4]SZ[${size}]KM[6.5]`
  let color = BLACK

  if (kind === 1) {
    // Setup stones of both colours, none of them without a liberty.
    let setup = {AB: [], AW: []}
    for (let n = 0; n < size; n++) {
      let v = [Math.floor(rand() * size), Math.floor(rand() * size)]
      if (board.get(v) !== 0) continue
      let sign = rand() < 0.5 ? BLACK : WHITE
      board.set(v, sign)
      if (!everyChainBreathes(board)) {
        board.set(v, 0)
        continue
      }
      setup[sign === BLACK ? 'AB' : 'AW'].push(point(size, v))
    }
    for (let name of ['AB', 'AW'])
      if (setup[name].length) root += name + setup[name].map(p => `[${p}]`).join('')
  } else if (kind === 2) {
    // Three stones are placed differently by different programs (the
    // third one upper left or lower right); the other counts agree.
    const counts = [2, 4, 5, 6, 7, 8, 9]
    let count = counts[Math.floor(rand() * counts.length)]
    root += `HA[${count}]`
    for (let v of board.getHandicapPlacement(count)) board.set(v, BLACK)
    color = WHITE
  } else if (kind === 3) {
    root += 'PL[W]'
    color = WHITE
  }

  let moves = ''
  let count = Math.floor(size * size * (0.5 + rand()))
  for (let n = 0; n < count; n++) {
    let move = null
    if (rand() >= 0.03) {
      for (let tries = 0; tries < 30 && !move; tries++) {
        let v = [Math.floor(rand() * size), Math.floor(rand() * size)]
        let a = board.analyzeMove(color, v)
        if (!a.overwrite && !a.suicide && !a.ko) move = v
      }
    }
    let name = color === BLACK ? 'B' : 'W'
    if (move) {
      board = board.makeMove(color, move)
      moves += `;${name}[${point(size, move)}]`
    } else {
      // Passes as "tt" where that reads as a pass, else as an empty value.
      noKo(board)
      moves += size <= 19 && rand() < 0.5 ? `;${name}[tt]` : `;${name}[]`
    }
    color = -color
  }
  return root + '\n' + moves + ')\n'
}

function generate(dir, seed, count) {
  let rand = generator(seed)
  for (let k = 0; k < count; k++) {
    let name = path.join(dir, `game${String(k).padStart(2, '0')}.sgf`)
    fs.writeFileSync(name, randomGame(rand, k))
  }
}

function values(node, name) {
  return node.data[name] || []
}

function vertices(node, name) {
  return values(node, name).flatMap(v => sgf.parseCompressedVertices(v))
}

function replay(file, until) {
  let root = sgf.parse(fs.readFileSync(file, 'utf8'))[0]
  let size = +(values(root, 'SZ')[0] || 19)
  let board = Board.fromDimensions(size)
  let handicap = +(values(root, 'HA')[0] || 0)
  let toMove = handicap > 0 ? WHITE : BLACK
  let setupSeen = false
  let movesPlayed = 0
  for (let node = root; node; node = node.children[0]) {
    for (let [name, sign] of [['AB', BLACK], ['AW', WHITE]])
      for (let v of vertices(node, name)) {
        if (!board.has(v) || board.get(v) !== 0) throw new Error(`bad setup ${name}`)
        board.set(v, sign)
        setupSeen = true
      }
    if (values(node, 'PL').length) toMove = /^[wW]/.test(values(node, 'PL')[0]) ? WHITE : BLACK
    for (let [name, sign] of [['B', BLACK], ['W', WHITE]]) {
      if (!values(node, name).length) continue
      if (movesPlayed === 0 && !setupSeen && handicap > 0) {
        for (let v of board.getHandicapPlacement(handicap)) board.set(v, BLACK)
        setupSeen = true
      }
      if (movesPlayed + 1 === until) return result(board, sign)
      let v = sgf.parseVertex(values(node, name)[0])
      if (board.has(v))
        board = board.makeMove(sign, v, {preventOverwrite: true, preventSuicide: true, preventKo: true})
      else
        noKo(board)
      movesPlayed++
      toMove = -sign
    }
  }
  return result(board, toMove)
}

function result(board, toMove) {
  let rows = board.signMap.map(row => row.map(s => (s === BLACK ? 'X' : s === WHITE ? 'O' : '.')).join(''))
  return {size: board.width, rows, toMove: toMove === BLACK ? 'B' : 'W'}
}

let [command, ...args] = process.argv.slice(2)
if (command === 'generate') {
  generate(args[0], +args[1], +args[2])
} else if (command === 'replay') {
  let out = {}
  for (let arg of args) {
    let at = arg.lastIndexOf('@')
    let [file, until] = at > 0 ? [arg.slice(0, at), +arg.slice(at + 1)] : [arg, 0]
    try {
      out[arg] = replay(file, until)
    } catch (e) {
      out[arg] = {error: String(e)}
    }
  }
  process.stdout.write(JSON.stringify(out))
} else {
  process.stderr.write('usage: sabaki_games.js generate DIR SEED COUNT | replay FILE[@N] ...\n')
  process.exit(2)
}
