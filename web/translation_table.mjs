// Writes the translations of a Qt Linguist file as a C++ table for the browser edition, which
// has no translator of the toolkit: node translation_table.mjs TS_FILE CPP_FILE
import { readFileSync, writeFileSync } from 'node:fs';

const [tsFile, cppFile] = process.argv.slice(2);
const entities = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };
const text = (xml) => xml.replace(/&(#x[0-9a-f]+|#[0-9]+|\w+);/gi, (_, name) => {
  if (name[0] !== '#') return entities[name];
  return String.fromCodePoint(name[1] === 'x' ? parseInt(name.slice(2), 16) : Number(name.slice(1)));
});
const field = (xml, tag) => {
  const found = xml.match(new RegExp(`<${tag}(?: [^>]*)?>([\\s\\S]*?)</${tag}>`));
  return found ? text(found[1]) : null;
};

const rows = [];
for (const [, context] of readFileSync(tsFile, 'utf8').matchAll(/<context>([\s\S]*?)<\/context>/g)) {
  const name = field(context, 'name');
  for (const [, message] of context.matchAll(/<message>([\s\S]*?)<\/message>/g)) {
    const translation = field(message, 'translation');
    if (!translation || /<translation type="(unfinished|obsolete|vanished)"/.test(message)) continue;
    rows.push([name, field(message, 'source'), translation].map((s) => JSON.stringify(s)).join(', '));
  }
}

writeFileSync(cppFile, `// Made from ${tsFile.split('/').pop()} at build time.
#include "web/translation_table.h"

const TranslatedText kGreekTexts[] = {
${rows.map((row) => `    {${row}},`).join('\n')}
};
const int kGreekTextCount = ${rows.length};
`);
