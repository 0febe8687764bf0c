#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "script/ScriptState.h"

namespace {

class CountingTarget : public ScriptTarget {
public:
    void Interpret(const std::string& statement, bool, bool&) override { total += statement.size(); }
    size_t total = 0;
};

// A typical object script: a few tool and region patterns, most of which miss.
std::vector<std::string> TypicalScript(int n) {
    const std::string id = std::to_string(n);
    return {"begin",
            "if action = handmouseclickhatch" + id,
            "change open",
            "runsound creak",
            "elseif action = *mouseclickhead",
            "mtp toobj_doctor_runstate_wave",
            "elseif action = wrench*",
            "runstate shake",
            "elseif action = not*",
            "change default",
            "endif",
            "end"};
}

}  // namespace

// One click passed through 200 objects' scripts, each running with its own action variable.
static void BM_ScriptClickThrough200Objects(benchmark::State& state) {
    std::vector<ScriptState> scripts(200);
    for (int i = 0; i < 200; ++i) scripts[i].Parse(TypicalScript(i));
    const Variables hit = {variable{"action", "string", "handmouseclickhatch7"}};
    const Variables miss = {variable{"action", "string", "nothandmouseclick"}};
    CountingTarget target;
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) scripts[i].Execute(i == 7 ? hit : miss, target);
    }
    benchmark::DoNotOptimize(target.total);
}
BENCHMARK(BM_ScriptClickThrough200Objects);
