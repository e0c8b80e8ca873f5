/*
 * Collects a list message in building_ one atom at a time, then hands it to the engine link and
 * after that to the observer. The calls must come in order: startList, the adds, finish. send runs
 * that whole sequence itself, so it must not be called while a list is open. The name passed to
 * finish decides where the list goes.
 */
#include "core/PdLink.hpp"

#include "core/PdVocabulary.hpp"
#include "engine/PdRunner.hpp"

#include <cassert>

namespace zm {

PdLink::PdLink(std::unique_ptr<quibPd> backend) : backend_(std::move(backend)) {
    assert(backend_ != nullptr);
}

void PdLink::startList(std::string_view) {
    assert(!building_ && "a list was begun and not finished");
    building_.emplace();
}

void PdLink::addSymbol(std::string_view text) {
    assert(building_ && "addSymbol without startList");
    if (building_) {
        building_->emplace_back(text);
    }
}

void PdLink::addFloat(double number) {
    assert(building_ && "addFloat without startList");
    if (building_) {
        building_->emplace_back(number);
    }
}

void PdLink::finish(std::string_view receiverName) {
    assert(building_ && "finish without startList");
    if (!building_) {
        return;
    }
    // The list is moved out and building_ emptied before anything is called, so an observer that
    // sends another message finds no list open.
    const PdList list = std::move(*building_);
    building_.reset();
    backend_->send(receiverName, list);
    if (observer_) {
        observer_(receiverName, list);
    }
}

void PdLink::send(std::string_view selector, const PdList& args) {
    startList(receiver);
    addSymbol(selector);
    building_->insert(building_->end(), args.begin(), args.end());
    finish(receiver);
}

void PdLink::playEffect(std::string_view name) {
    send(pdmsg::sounds, {PdAtom(name)});
}

void PdLink::updateCallback(double elapsedSeconds, const SyncHandler& sync) {
    backend_->update(elapsedSeconds);
    // Several beats in one frame still give one call: a count of 3 runs sync once.
    if (backend_->getBangs() > 0 && sync) {
        sync();
    }
    backend_->clearBangs();
}

std::string pdPatchPath(const std::string& bundleRoot) {
    return bundleRoot + "zellMorvo_/audio/zellmorvo.pd";
}

std::shared_ptr<PdLink> makePdLink(const PdLinkOptions& options, const std::string& bundleRoot) {
    PdRunnerConfig config;
    config.patchPath = pdPatchPath(bundleRoot);
    config.startPatch = !options.noAudio;
    config.sound = options.sound;
    config.fixedStep = options.fixedStep;
    return std::make_shared<PdLink>(std::make_unique<PdRunner>(std::move(config)));
}

} // namespace zm
