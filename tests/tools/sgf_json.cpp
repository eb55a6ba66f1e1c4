// Test tool: reads an SGF file with our reader, optionally writes it again
// with our writer, and prints the tree as JSON on standard output, so that
// scripts can compare it with what another SGF parser makes of the files.
//
// Usage: sgf_json IN.sgf [OUT.sgf]
// Output: [node] where node = {"data": {"NAME": ["value", ...]}, "children": [...]}
// Exit status 1 when the file cannot be read or written.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "sgftree.h"

namespace {

void print_string(const std::string &text)
{
  std::putchar('"');
  for (unsigned char c : text) {
    if (c == '"' || c == '\\')
      std::printf("\\%c", c);
    else if (c < 0x20)
      std::printf("\\u%04x", c);
    else
      std::putchar(c);
  }
  std::putchar('"');
}

std::string name_of(const SGFProperty *prop)
{
  std::string name(1, (char)(prop->name & 0xff));
  char second = (char)((prop->name >> 8) & 0xff);
  if (second != ' ')
    name += second;
  return name;
}

void print_node(const SGFNode *node)
{
  std::map<std::string, std::vector<std::string>> data;
  for (const SGFProperty *prop = node->props; prop; prop = prop->next)
    data[name_of(prop)].push_back(prop->value);
  std::printf("{\"data\": {");
  const char *separator = "";
  for (const auto &[name, values] : data) {
    std::printf("%s", separator);
    print_string(name);
    std::printf(": [");
    for (size_t k = 0; k < values.size(); k++) {
      if (k)
        std::printf(", ");
      print_string(values[k]);
    }
    std::printf("]");
    separator = ", ";
  }
  std::printf("}, \"children\": [");
  for (const SGFNode *child = node->child; child; child = child->next) {
    print_node(child);
    if (child->next)
      std::printf(", ");
  }
  std::printf("]}");
}

}  // namespace

int main(int argc, char **argv)
{
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: sgf_json IN.sgf [OUT.sgf]\n");
    return 1;
  }
  SGFTree tree;
  if (!sgftree_readfile(&tree, argv[1])) {
    std::fprintf(stderr, "Cannot open or parse '%s'\n", argv[1]);
    return 1;
  }
  int status = 0;
  if (argc == 3 && !writesgf(tree.root, argv[2]))
    status = 1;
  std::printf("[");
  print_node(tree.root);
  std::printf("]\n");
  sgftree_free(&tree);
  return status;
}
