/*
 * Finds an address by the name of its setting and hands it to the device, or logs that name when
 * the address is empty.
 */
#include "screens/options/links.h"

#include "base/config/gameSettings.h"
#include "platform/core/log.h"
#include "platform/system/device.h"

namespace mirefall::links {

void openAddress(std::string_view address, std::string_view what) {
    if (address.empty()) {
        print("no address is set for the link ", what);
        return;
    }
    device::openUrl(address);
}

bool isSet(std::string_view setting) {
    return !gameSettings::address(setting).empty();
}

void open(std::string_view setting) {
    std::string address = gameSettings::address(setting);
    // An empty address gets no prefix, or it would pass the test for emptiness in openAddress().
    if (setting == kContactMail && !address.empty() && !address.starts_with("mailto:"))
        address = "mailto:" + address;
    openAddress(address, setting);
}

}  // namespace mirefall::links
