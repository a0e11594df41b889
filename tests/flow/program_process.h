#pragma once
// The program run as a whole process in a folder of its own: its exit status, standard output and
// standard error, and only the files it writes left in the folder.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace qv::flowtest {

// A fresh, empty folder for one test's files.
inline std::filesystem::path freshFolder(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(QV_TEST_OUTPUT_DIR) / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

struct ProcessResult {
  int status = -1;
  std::string output;
  std::string errors;
};

// The whole text of a file, which is then removed.
inline std::string takeFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::filesystem::remove(path);
  return text.str();
}

// Runs the program with the arguments (a shell word list) and the environment prefix; status, standard
// output and standard error (kept outside the folder, which holds only what the program writes).
inline ProcessResult runProgramProcess(const std::string& arguments, const std::filesystem::path& folder,
                                       const std::string& environment = "") {
  const std::filesystem::path output = folder.string() + "-stdout.txt";
  const std::filesystem::path errors = folder.string() + "-stderr.txt";
  const std::string command = "cd '" + folder.string() + "' && " + environment + " '" + QV_PROGRAM + "' " +
                              arguments + " >'" + output.string() + "' 2>'" + errors.string() + "'";
  const int raw = std::system(command.c_str());
  ProcessResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.output = takeFile(output);
  result.errors = takeFile(errors);
  return result;
}

}  // namespace qv::flowtest
