// Writes a script that defines NAME as the list of the given files, each as
// {name, text}: the page loads it with a script element, which works from a
// file URL where fetching the files would not.
//   node web/embed.js NAME FILE... > OUT.js
'use strict';
const fs = require('fs');
const path = require('path');

const [name, ...files] = process.argv.slice(2);
const list = files.map((file) => ({
  name: path.basename(file),
  text: fs.readFileSync(file, 'utf8'),
}));
process.stdout.write(
  `// Made by web/build from ${files.length} files.\nconst ${name} = ${JSON.stringify(list)};\n`,
);
