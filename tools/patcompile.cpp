// The pattern compiler's command line.
//
//   patcompile -o OUTPUT SOURCE
//       compiles one pattern source (a local database, an opening book or
//       an eye-shape table) into one C++ unit;
//   patcompile --index -o OUTPUT SOURCE...
//       writes the index of the profiled local databases among SOURCEs.
//
// Errors are printed as "file:line: message" and end the run with status 1;
// no output file is left behind then.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "patcompile.h"

namespace {

int usage()
{
  std::cerr << "usage: patcompile -o OUTPUT SOURCE\n"
               "       patcompile --index -o OUTPUT SOURCE...\n";
  return 1;
}

std::string compile(const std::string &file)
{
  patc::Source src = patc::read_source(file);
  std::string name;
  switch (patc::source_kind(src, &name)) {
  case patc::SourceKind::Local:
    return patc::emit_local_database(patc::build_local_database(src), file);
  case patc::SourceKind::Book:
    return patc::emit_book(patc::build_book(src), file);
  case patc::SourceKind::Eyes:
    return patc::emit_eye_table(patc::build_eye_table(src), file);
  }
  return "";
}

std::string index_of(const std::vector<std::string> &files)
{
  std::vector<std::string> names;
  for (const std::string &f : files) {
    patc::Source src = patc::read_source(f);
    std::string name;
    if (patc::source_kind(src, &name) == patc::SourceKind::Local)
      names.push_back(name);
  }
  return patc::emit_index(names);
}

// Writes through a temporary file so that a failed run leaves no partial
// output for the build to pick up.
bool write_file(const std::string &path, const std::string &text)
{
  std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary);
    out << text;
    if (!out.flush()) {
      std::cerr << path << ": cannot write the output\n";
      std::remove(tmp.c_str());
      return false;
    }
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::cerr << path << ": cannot write the output\n";
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char **argv)
{
  bool index = false;
  std::string output;
  std::vector<std::string> inputs;
  for (int k = 1; k < argc; k++) {
    std::string arg = argv[k];
    if (arg == "--index")
      index = true;
    else if (arg == "-o" && k + 1 < argc)
      output = argv[++k];
    else if (!arg.empty() && arg[0] == '-')
      return usage();
    else
      inputs.push_back(arg);
  }
  if (output.empty() || inputs.empty() || (!index && inputs.size() != 1))
    return usage();

  std::string text;
  try {
    text = index ? index_of(inputs) : compile(inputs[0]);
  } catch (const patc::SourceError &e) {
    std::cerr << e.what() << "\n";
    std::remove(output.c_str());
    return 1;
  }
  return write_file(output, text) ? 0 : 1;
}
