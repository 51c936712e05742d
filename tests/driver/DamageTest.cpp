// The example case with one damage a run. A run may succeed or refuse; it may not crash, hang, pass a failure
// off as success, or refuse without a reason.
#include <gmock/gmock.h>

#include <atomic>
#include <regex>
#include <set>
#include <thread>

#include "support/Print.h"
#include "testing/ProgramRun.h"

namespace {

using trv::concat;

/// Replaces `length` characters of a file.
struct Damage {
  std::string name;
  std::string file;
  std::size_t position;
  std::size_t length;
  std::string replacement;
};

/// Where one kind of element or attribute occurs, as (position, length).
using Places = std::vector<std::pair<std::size_t, std::size_t>>;

struct Kinds {
  std::map<std::string, Places> elements;    ///< By the path of tags from the root.
  std::map<std::string, Places> attributes;  ///< Likewise, with the attribute's name last.
};

Kinds findKinds(const std::string& text) {
  const std::regex tagPattern(R"(<(/?)(\w+)[^>]*?(/?)>)");
  const std::regex attributePattern(R"((\w+)="[^"]*")");
  const auto matches = [&](std::size_t from, std::size_t length, const std::regex& pattern) {
    return std::vector(std::cregex_iterator(&text[from], &text[from + length], pattern), {});
  };
  Kinds kinds;
  std::vector<std::pair<std::string, std::size_t>> open{{"", 0}};  // path and start
  for (const auto& tag : matches(0, text.size(), tagPattern)) {
    const std::size_t start = tag.position();
    const bool closes = tag[1] == "/";
    if (!closes) open.emplace_back(open.back().first + "/" + tag.str(2), start);
    const auto [path, elementStart] = open.back();
    for (const auto& attribute : matches(start, tag.length(), attributePattern)) {
      kinds.attributes[path + " " + attribute.str(1)].emplace_back(start + attribute.position(), attribute.length());
    }
    if (closes || tag[3] == "/") {
      kinds.elements[path].emplace_back(elementStart, start + tag.length() - elementStart);
      open.pop_back();
    }
  }
  return kinds;
}

/// Each kind in `text`, a part of the file's `content`, is damaged where it first occurs and where it last does.
void addXmlDamages(const std::string& file, const std::string& content, const std::string& text,
                   std::vector<Damage>& damages) {
  const auto add = [&](const std::string& kind, Places::value_type place, const std::string& replacement) {
    const std::size_t position = content.find(text) + place.first;
    const auto line = 1 + std::ranges::count(content.substr(0, position), '\n');
    damages.push_back({concat(file, ':', line, ' ', kind), file, position, place.second, replacement});
  };
  const Kinds kinds = findKinds(text);
  for (const auto& [path, places] : kinds.elements) {
    for (const auto& place : std::set{places.front(), places.back()}) {
      const std::string element = text.substr(place.first, place.second);
      add(path + " removed", place, "");
      add(path + " doubled", place, element + element);
    }
  }
  for (const auto& [path, places] : kinds.attributes) {
    for (const auto& place : std::set{places.front(), places.back()}) {
      add(path + " removed", place, "");
      for (const char* value : {"", "word", "-1", "987", "2147483647"}) {
        add(concat(path, " = ", value), place, concat(path.substr(path.find(' ')), "=\"", value, '"'));
      }
    }
  }
}

std::vector<Damage> allDamages(const Case& sound) {
  std::vector<Damage> damages;
  for (const auto& [file, text] : sound.files) {
    addXmlDamages(file, text, text, damages);
    for (std::size_t eighths = 0; eighths < 8; ++eighths) {
      damages.push_back({concat(file, " cut at ", eighths, "/8"), file, text.size() * eighths / 8, text.size(), ""});
    }
  }
  return damages;
}

/// Each caller adds a line of its own to a failure. The reason is what stands before all those.
std::string lineBeforeTheCallers(const Lines& lines) {
  static const std::regex passedOn("failed|Error computing WeakForm|error asking|Educated exit|^====");
  const auto line = std::find_if(lines.rbegin(), lines.rend(), [](auto& l) { return !std::regex_search(l, passedOn); });
  return line == lines.rend() ? "" : *line;
}

/// What is wrong with the way a run ended; empty when nothing is.
std::string faultOf(const ProgramRun& run, const std::set<std::string>& usualLines) {
  const bool saidSuccessful = std::ranges::count(run.out[0], " Simulation successful - Exiting !!! ") > 0;
  if (std::string fault = endingFault(run); !fault.empty()) return fault;
  if (saidSuccessful != (run.status == 0)) return concat("status ", run.status, " contradicts the output");
  if (run.status == 0) {
    // A name that no reader takes is only worth a warning.
    static const std::regex warning(".*: (element|attribute) .* is not read here; .*\n");
    const std::string errors = std::regex_replace(run.errors, warning, "");
    return errors.empty() ? "" : "succeeded despite " + errors;
  }
  const std::string reason = lineBeforeTheCallers(run.out[0]);
  return run.errors.empty() && usualLines.contains(reason) ? "refused without a reason after: " + reason : "";
}

/// Tries every `stride`th damage, on as many cores as there are.
void expectNoFault(const Case& sound, const std::vector<Damage>& damages, std::size_t stride = 1) {
  const RunOptions options{.launcher = sound.processes > 1};
  const ProgramRun undamaged = runCase(sound, options);
  ASSERT_EQ(undamaged.status, 0);
  const std::set<std::string> usualLines(undamaged.out[0].begin(), undamaged.out[0].end());

  std::atomic<std::size_t> next = 0;
  std::array<std::atomic<int>, 3> runsByStatus{};
  const auto work = [&] {
    for (std::size_t i = 0; (i = next.fetch_add(stride)) < damages.size();) {
      Case damaged = sound;
      damaged.files[damages[i].file].replace(damages[i].position, damages[i].length, damages[i].replacement);
      const ProgramRun run = runCase(damaged, options);
      const std::string fault = faultOf(run, usualLines);
      EXPECT_EQ(fault, "") << damages[i].name;
      if (fault.empty()) ++runsByStatus.at(run.status);
    }
  };
  std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency() / sound.processes));
  for (auto& worker : workers) worker = std::jthread(work);
  workers.clear();

  for (int status = 0; const auto& runs : runsByStatus) {
    EXPECT_GT(runs, 0) << "the damages do not reach far enough";
    trv::printLine(runs, " runs ended with status ", status++);
  }
}

TEST(DamagedCase, OnOneProcess) {
  const Case sound = Case::example();
  expectNoFault(sound, allDamages(sound));
}

TEST(DamagedCase, OnFourProcesses) {
  const Case sound = Case::example({1, 1, 2, 2});
  expectNoFault(sound, allDamages(sound), 41);
}

// The example has no matrix, no sum over the processes and no solver. Here its diffusion gets them, and only these
// additions are damaged.
TEST(DamagedCase, WithAMatrixOnTwoProcesses) {
  const std::pair<std::string, std::string> additions[] = {
      {R"(<Phenomenon id="2"/>)", R"(
          <solver id="0" code="1" def="solver"/>
          <WFexec execCode="1">
            <WeakForm id="30" code="1" ready="yes">
              <wfData def="allocType" data="1" flag="0"/> <wfData def="nonzeroEntries" data="3" flag="0"/>
            </WeakForm>
            <WeakForm id="31" code="5" ready="yes"> <wfData data="0" flag="0"/> </WeakForm>
            <WeakForm id="32" code="8" ready="yes">
              <wfData data="1" flag="0"/> <wfData data="0" flag="0"/> <wfData data="2" flag="0"/>
              <wfData data="2" flag="0"/> <wfData data="1" flag="0"/>
            </WeakForm>
            <WeakForm id="33" code="3" ready="yes"> <wfData data="0" flag="0"/> </WeakForm>
            <WeakForm id="34" code="2" ready="yes">
              <wfData def="vector1" data="1" flag="0"/> <wfData def="vector2" data="2" flag="0"/>
              <wfData def="target" data="3" flag="0"/>
            </WeakForm>
          </WFexec>)"},
      {R"(<grpSystDt> <exposedDt def="diffusionStep" grpIndex="0"/> </grpSystDt>)", R"(
          <glbSts id="0">
            <glbData type="2" subType="1"/>
            <phnShring phnId="2" vectorFieldId="1"/> <coupled phnId="2" vectorFieldId="2"/>
          </glbSts>)"}};
  const std::string file = "Simulator.xml";
  Case sound = Case::example({1, 1, 2, 1});
  for (const auto& [place, text] : additions) sound = sound.with(file, place, place + text);
  std::vector<Damage> damages;
  for (const auto& [place, text] : additions) addXmlDamages(file, sound.files[file], text, damages);
  expectNoFault(sound, damages);
}

}  // namespace
