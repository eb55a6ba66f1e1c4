// Parses SGF files with @sabaki/sgf and prints {file: [root nodes]} as JSON,
// each node as {"data": {...}, "children": [...]}, the form sgf_json prints.
// A file that does not parse maps to {"error": message}.
const fs = require('fs')
const sgf = require('@sabaki/sgf')

function strip(node) {
  return {data: node.data, children: node.children.map(strip)}
}

let result = {}
for (let file of process.argv.slice(2)) {
  try {
    result[file] = sgf.parse(fs.readFileSync(file, 'utf8')).map(strip)
  } catch (e) {
    result[file] = {error: String(e)}
  }
}
process.stdout.write(JSON.stringify(result))
