#include "setup/core/RunningPrograms.h"

#include <unistd.h>

#include <algorithm>
#include <optional>

#include "interfaces/InstanceNames.h"
#include "platform/InstanceLock.h"

namespace gb::setup {

namespace fs = std::filesystem;

RunningPrograms::RunningPrograms(fs::path programFolder, std::vector<std::string> instanceNames)
    : instanceNames_(std::move(instanceNames)) {
    std::error_code error;
    folder_ = fs::weakly_canonical(programFolder, error);
    if (error) {
        folder_ = std::move(programFolder);
    }
}

std::vector<std::string> RunningPrograms::InstalledInstanceNames() {
    return {kLotkeeperInstanceName, kTemplateInstanceName};
}

std::vector<std::string> RunningPrograms::Find() const {
    // The administrator may remove a folder that other users run programs
    // from: their locks count too.
    const bool everyUser = ::geteuid() == 0;
    std::vector<std::string> running;
    for (const std::string& name : instanceNames_) {
        const std::vector<InstanceLock> locks =
            everyUser ? InstanceLock::OfAllUsers(name) : std::vector{InstanceLock(name)};
        for (const InstanceLock& lock : locks) {
            const std::optional<fs::path> program = lock.HolderProgram();
            if (program && program->parent_path() == folder_ &&
                std::find(running.begin(), running.end(), program->filename().string()) ==
                    running.end()) {
                running.push_back(program->filename().string());
            }
        }
    }
    return running;
}

bool RunningPrograms::AwaitClosed(const Question& ask) const {
    for (std::vector<std::string> running = Find(); !running.empty(); running = Find()) {
        if (ask(CloseText(running)) == Answer::Cancel) {
            return false;
        }
    }
    return true;
}

std::string RunningPrograms::CloseText(const std::vector<std::string>& running) const {
    std::string names;
    for (std::size_t i = 0; i < running.size(); ++i) {
        if (i > 0) {
            names += i + 1 == running.size() ? " and " : ", ";
        }
        names += running[i];
    }
    const bool one = running.size() == 1;
    return names + (one ? " is" : " are") + " running from " + folder_.string() + ". Close " +
           (one ? "it" : "them") + " first: nothing is changed while " +
           (one ? "it runs." : "they run.");
}

}  // namespace gb::setup
