/*
 * Remakes the sources under "lib" whose recorded stamp or outputs no longer hold, then removes
 * files that no source claims any more. The order in `run` matters: vanished sources are forgotten
 * before staleness is judged, and orphans and clashes are judged once everything is made. Workers
 * share the manifest, hash caches and report under one mutex; the steps before and after them run
 * on one thread without it. A stamp set to 0 marks a source to be made again.
 */
#include "driver/build.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "driver/manifest.h"
#include "makers.h"

namespace content {
namespace {

class Builder {
public:
    // "out/res" and "out/res/" both give "out/res.manifest", beside the resource folder rather
    // than in it. The settings are held by reference and must outlive the builder.
    explicit Builder(const BuildSettings& settings)
        : settings_(settings),
          manifestPath_((settings.resources / "").parent_path().string() + ".manifest") {}

    BuildReport run() {
        manifest_ = loadManifest(manifestPath_);
        sources_ = listFiles(settings_.content, "lib");
        // Copied before anything changes the manifest, so that `removeOrphans` can still see the
        // old outputs.
        const Manifest before = manifest_;
        forgetRemovedSources();
        makeAll(staleSources());
        removeOrphans(before);
        reportClashes();
        saveManifest(manifestPath_, manifest_);
        std::ranges::sort(report_.made);
        std::ranges::sort(report_.errors);
        // Sources that include the same faulty file report the same message. `unique` drops only
        // neighbours, so it relies on the sort above.
        const auto repeats = std::ranges::unique(report_.errors);
        report_.errors.erase(repeats.begin(), repeats.end());
        return report_;
    }

private:
    // Another source may make the same path, so it must be seen to be missing before anything is judged
    // fresh.
    void forgetRemovedSources() {
        std::erase_if(manifest_, [&](const auto& entry) {
            if (std::ranges::binary_search(sources_, entry.first)) return false;
            for (const std::string& output : entry.second.outputs) fs::remove(settings_.resources / output);
            return true;
        });
    }

    std::vector<std::string> staleSources() {
        std::vector<std::string> stale;
        for (const std::string& source : sources_) {
            // A substring test: "kitchen" picks the sources with that anywhere in their path, and
            // an empty filter picks them all.
            if (source.find(settings_.only) == std::string::npos) continue;
            const Maker* maker = findMaker(source);
            if (!maker)
                report_.errors.push_back("content/" + source + ": unknown kind of source");
            else if (!isFresh(source, *maker))
                stale.push_back(source);
        }
        return stale;
    }

    bool isFresh(const std::string& source, const Maker& maker) {
        const auto found = manifest_.find(source);
        // The stamp is worked out from the inputs noted last time, since the new ones are known
        // only after making.
        if (found == manifest_.end() || found->second.stamp != stampOf(maker, found->second.inputs))
            return false;
        return std::ranges::all_of(found->second.outputs, [&](const std::string& output) {
            // The game deletes descriptions as it makes the catalogue, so a missing one counts as
            // present while the catalogue exists. Without a catalogue, a missing one makes its
            // source stale.
            const bool consumed =
                output.starts_with(kDescriptionFolder) && fs::exists(settings_.resources / kCataloguePath);
            return consumed || fs::exists(settings_.resources / output);
        });
    }

    uint64_t stampOf(const Maker& maker, const std::vector<std::string>& inputs) {
        uint64_t stamp =
            codeHash("core") * 31 + codeHash(std::string(maker.codeFolder)) + hashOf(maker.extension);
        // Hashes the input's name onto the stamp so far, then mixes in its content, so the order
        // of inputs matters. `Job` keeps them in a set, which gives the same order on each run.
        for (const std::string& input : inputs) stamp = hashOf(input, stamp) ^ inputHash(input);
        return stamp;
    }

    uint64_t codeHash(const std::string& folder) {
        if (settings_.code.empty()) return 0;
        // The new entry starts at 0 and serves as the running seed below, so a folder is walked
        // once per run.
        const auto [entry, added] = codeHashes_.emplace(folder, 0);
        if (added) {
            for (const std::string& path : listFiles(settings_.code, folder)) {
                entry->second = hashOf(readFile(settings_.code / path).value_or(""), entry->second);
            }
        }
        return entry->second;
    }

    uint64_t inputHash(const std::string& input) {
        const auto [entry, added] = inputHashes_.emplace(input, 0);
        if (!added) return entry->second;
        if (input.ends_with('/')) {
            // Only names count for a listed folder: adding, removing or renaming a file changes
            // the hash, editing one does not. A file that cannot be read keeps the hash 0, so its
            // later appearance shows as a change.
            for (const std::string& path : listFiles(settings_.content, input)) {
                entry->second = hashOf(path, entry->second);
            }
        } else if (const auto bytes = readFile(settings_.content / input)) {
            entry->second = hashOf(*bytes);
        }
        return entry->second;
    }

    void makeAll(const std::vector<std::string>& sources) {
        std::atomic<size_t> next = 0;
        std::vector<std::jthread> workers;
        for (int i = 0; i < std::max(1, settings_.threads); ++i) {
            workers.emplace_back([&] {
                // `next++` is atomic, so an index goes to one worker only. The jthreads join when
                // `workers` is destroyed, which is before `next` goes and before `makeAll`
                // returns.
                for (size_t index; (index = next++) < sources.size();) make(sources[index]);
            });
        }
    }

    void make(const std::string& source) {
        // Not null, because `staleSources` passes on only sources that have a maker.
        const Maker& maker = *findMaker(source);
        // An exception that left a worker thread would end the program, so it becomes a report
        // entry instead. SourceError is caught first because its message already names file and
        // line.
        try {
            Job job(settings_.content, source);
            maker.make(job);
            store(job, maker);
        } catch (const SourceError& error) {
            fail(source, error.what());
        } catch (const std::exception& error) {
            fail(source, "content/" + source + ": " + error.what());
        }
    }

    void store(const Job& job, const Maker& maker) {
        // If a write throws, unwinding releases this lock before `fail` takes it; the mutex cannot
        // be locked twice by one thread.
        const std::lock_guard lock(mutex_);
        Made made{.inputs = {job.inputs().begin(), job.inputs().end()}};
        made.stamp = stampOf(maker, made.inputs);
        for (const auto& [path, bytes] : job.outputs()) {
            made.outputs.push_back(path);
            // A path that is itself a source belongs to that source. It is still recorded as an
            // output here, but these bytes are dropped.
            if (path != job.source() && isHandMade(path)) continue;
            // An unchanged file keeps its date, so that what is built from it is not built again.
            if (readFile(settings_.resources / path) != bytes) writeFile(settings_.resources / path, bytes);
        }
        manifest_[job.source()] = std::move(made);
        report_.made.push_back(job.source());
    }

    void fail(const std::string& source, const std::string& message) {
        const std::lock_guard lock(mutex_);
        // Only the stamp is cleared. The old outputs stay listed, so `removeOrphans` keeps the
        // files from the last successful making.
        manifest_[source].stamp = 0;
        report_.errors.push_back(message);
    }

    bool isHandMade(const std::string& path) const { return std::ranges::binary_search(sources_, path); }

    void removeOrphans(const Manifest& before) {
        std::set<std::string> wanted;
        for (const auto& [source, made] : manifest_) wanted.insert(made.outputs.begin(), made.outputs.end());
        for (const auto& [source, made] : before) {
            for (const std::string& output : made.outputs) {
                // By now everything is made, so a path that moved from one source to another is
                // still wanted. `fs::remove` accepts a file that is already gone.
                if (!wanted.contains(output)) fs::remove(settings_.resources / output);
            }
        }
    }

    // Both sources are made again next time, so that the one that keeps the path is the one that wrote it.
    void reportClashes() {
        std::map<std::string, std::string> owners;
        for (auto& [source, made] : manifest_) {
            for (const std::string& output : made.outputs) {
                // A source that makes its own path is not entered as an owner, so a hand-made file
                // that stands in for another source's output is no clash.
                if (output == source) continue;
                const auto [owner, added] = owners.emplace(output, source);
                if (added) continue;
                report_.errors.push_back("content/" + source + ": " + output + " is also made by content/" +
                                         owner->second);
                // Both entries exist already, so the lookup adds nothing to the map being walked.
                made.stamp = manifest_[owner->second].stamp = 0;
            }
        }
    }

    const BuildSettings& settings_;
    fs::path manifestPath_;
    std::vector<std::string> sources_;
    std::mutex mutex_;  // guards everything below while the workers run
    Manifest manifest_;
    std::map<std::string, uint64_t> codeHashes_, inputHashes_;
    BuildReport report_;
};

}  // namespace

BuildReport build(const BuildSettings& settings) {
    return Builder(settings).run();
}

}  // namespace content
