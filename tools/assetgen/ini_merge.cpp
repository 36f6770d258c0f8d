// Merging generated keys into hand-written INI files.
#include "assetgen/ini_merge.h"

#include <algorithm>

#include "assetgen/text_fields.h"

namespace vantrel::assetgen {

namespace {

// Merges in three passes. SplitBlocks cuts the source into one block per section, noting the
// lower-case keys of each. MergeIniFile then appends the generated keys to the matching blocks,
// and finally joins the blocks with one blank line between them.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

struct Block {
  std::string name;  // lower case; empty for the lines before the first section
  std::vector<std::string> lines;
  std::vector<std::string> keys;  // lower case
};

// The first block always exists, even for an empty source, so blocks.back() is valid from the
// first line on.
bool SplitBlocks(std::string_view source, std::vector<Block>& blocks, std::string& error) {
  blocks.assign(1, Block{});
  int number = 0;
  while (!source.empty()) {
    ++number;
    const std::size_t end = source.find('\n');
    const std::string_view raw = source.substr(0, end);
    source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
    const std::string_view line = Trim(raw);
    if (!line.empty() && line.front() == '[') {
      if (line.back() != ']') {
        error = "line " + std::to_string(number) + ": a section line must end with ']'";
        return false;
      }
      // A lone "[" was refused above, so the line has at least two characters and the length
      // cannot wrap.
      blocks.push_back(Block{Lower(Trim(line.substr(1, line.size() - 2))), {}, {}});
    } else if (!line.empty() && line.front() != ';') {
      const std::size_t equals = line.find('=');
      if (equals == std::string_view::npos || equals == 0) {
        error = "line " + std::to_string(number) + ": expected key=value";
        return false;
      }
      blocks.back().keys.push_back(Lower(Trim(line.substr(0, equals))));
    }
    // A section line goes into its own new block, so writing out a block's lines restores its
    // heading.
    blocks.back().lines.emplace_back(line);
  }
  return true;
}

void TrimTrailingBlankLines(std::vector<std::string>& lines) {
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
}

}  // namespace

bool MergeIniFile(std::string_view source, const std::vector<GeneratedKeys>& generated,
                  std::string& out, std::string& error) {
  std::vector<Block> blocks;
  if (!SplitBlocks(source, blocks, error)) return false;
  for (const GeneratedKeys& group : generated) {
    const std::string name = Lower(group.section);
    // Skips the lines before the first section, which belong to no named section.
    auto block = std::find_if(blocks.begin() + 1, blocks.end(),
                              [&](const Block& b) { return b.name == name; });
    if (block == blocks.end()) {
      blocks.push_back(Block{name, {"[" + group.section + "]"}, {}});
      // push_back may move the blocks, so the iterator is taken again.
      block = blocks.end() - 1;
    }
    // Puts the new keys directly under the section's last line, not after the blank lines before
    // the next section.
    TrimTrailingBlankLines(block->lines);
    for (const auto& [key, value] : group.keys) {
      if (std::find(block->keys.begin(), block->keys.end(), Lower(key)) != block->keys.end()) {
        error = "[" + group.section + "] " + key +
                " is written by hand and also made from the sprite declarations";
        return false;
      }
      // Added keys join the list, so a key generated twice for one section is refused too.
      block->keys.push_back(Lower(key));
      block->lines.push_back(key + "=" + value);
    }
  }
  // Cleared only now, so a failed merge leaves the caller's text as it was.
  out.clear();
  for (Block& block : blocks) {
    TrimTrailingBlankLines(block.lines);
    // A source that opens with a section has an empty first block, which must not add a blank line
    // at the top.
    if (block.lines.empty()) continue;
    if (!out.empty()) out += "\r\n";
    for (const std::string& line : block.lines) out += line + "\r\n";
  }
  return true;
}

}  // namespace vantrel::assetgen
