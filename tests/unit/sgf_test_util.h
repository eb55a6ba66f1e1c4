// Helpers shared by the SGF tests: temporary files, a compact description
// of a tree and a structural check of its links.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "sgftree.h"

namespace sgftest {

// A file in a private temporary directory, removed with the object.
class TempFile {
public:
  explicit TempFile(const std::string &name = "tree.sgf")
  {
    static std::atomic<int> counter{0};
    dir_ = std::filesystem::temp_directory_path()
           / ("qv_sgf_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / name).string();
  }
  ~TempFile() { std::filesystem::remove_all(dir_); }
  TempFile(const TempFile &) = delete;
  TempFile &operator=(const TempFile &) = delete;

  const char *path() const { return path_.c_str(); }

  void write(const std::string &text) const
  {
    std::ofstream out(path_, std::ios::binary);
    out << text;
  }

  std::string read() const
  {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
  }

private:
  std::filesystem::path dir_;
  std::string path_;
};

inline std::string property_name(const SGFProperty *prop)
{
  std::string name(1, (char)(prop->name & 0xff));
  char second = (char)((prop->name >> 8) & 0xff);
  if (second != ' ')
    name += second;
  return name;
}

// ";NAME[value]..." per node, one bracket per property in list order; the
// main line runs on, and a node with several children shows each child's
// subtree in parentheses.  Values are shown as stored, unescaped.
inline void describe_into(std::string &out, const SGFNode *node)
{
  while (node) {
    out += ';';
    for (const SGFProperty *prop = node->props; prop; prop = prop->next)
      out += property_name(prop) + "[" + prop->value + "]";
    if (node->child && node->child->next) {
      for (const SGFNode *child = node->child; child; child = child->next) {
        out += '(';
        describe_into(out, child);
        out += ')';
      }
      return;
    }
    node = node->child;
  }
}

inline std::string describe(const SGFNode *node)
{
  std::string out;
  describe_into(out, node);
  return out;
}

// Every node's children name it as their parent.
inline bool links_consistent(const SGFNode *node)
{
  for (const SGFNode *child = node->child; child; child = child->next)
    if (child->parent != node || !links_consistent(child))
      return false;
  return true;
}

// Reads text through a temporary file; stderr of the read goes to *err.
inline SGFNode *read_text(const std::string &text, std::string *err = nullptr)
{
  TempFile file;
  file.write(text);
  testing::internal::CaptureStderr();
  SGFNode *root = readsgffile(file.path());
  std::string captured = testing::internal::GetCapturedStderr();
  if (err)
    *err = captured;
  return root;
}

// Writes the tree through a temporary file and returns the text.
inline std::string write_text(SGFNode *root)
{
  TempFile file;
  EXPECT_EQ(writesgf(root, file.path()), 1);
  return file.read();
}

}  // namespace sgftest
