/*
 * Sends a notice as a Notify call over the D-Bus session bus. `show` takes the run's `Bus`, lets
 * `connect` open it on first use, appends the arguments one by one and sends the message without
 * waiting for an answer. True therefore means that the message was handed over, not that anybody
 * saw it.
 */
#include "platform/system/desktopNotice.h"

#include <dbus/dbus.h>

#include <string>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/runState.h"

namespace mirefall::desktopNotice {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr dbus_int32_t kServerChoosesTimeout = -1;

// Owns a private connection, so it cannot be copied: two owners would close the same one. libdbus
// wants a private connection closed before its last reference goes.
struct Bus {
    DBusConnection* connection = nullptr;
    bool isUnavailable = false;

    Bus() = default;
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;
    ~Bus() {
        if (!connection) return;
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};

// The flag makes later calls to `connect` return early, so the warning comes once a run and the
// bus is not tried again.
void giveUp(Bus& bus, std::string_view reason) {
    bus.isUnavailable = true;
    print("WARNING: no desktop notification service (", reason, "): reminders are not shown");
}

DBusConnection* connect(Bus& bus) {
    // After a failure the connection is null, so this one return serves both cases.
    if (bus.connection || bus.isUnavailable) return bus.connection;
    DBusError error;
    dbus_error_init(&error);
    bus.connection = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (!bus.connection) {
        giveUp(bus, error.message ? error.message : "no session bus");
        dbus_error_free(&error);
        return nullptr;
    }
    // A bus that goes away must not end the game, as libdbus would by default.
    dbus_connection_set_exit_on_disconnect(bus.connection, false);
    // False has two meanings: the question failed, which sets `error`, or the name has no owner,
    // which leaves it unset.
    if (!dbus_bus_name_has_owner(bus.connection, kService, &error)) {
        giveUp(bus, dbus_error_is_set(&error) ? error.message : "nobody serves it");
        dbus_error_free(&error);
        dbus_connection_close(bus.connection);
        // Nulled so that the destructor does not close it a second time and this call returns
        // null.
        dbus_connection_unref(std::exchange(bus.connection, nullptr));
    }
    return bus.connection;
}

// Servers may read the body as simple markup.
std::string escaped(std::string_view text) {
    std::string out;
    // One pass over the input, so the ampersand of an entity just written is not escaped again.
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

}  // namespace

bool show(std::string_view title, std::string_view body) {
    Bus& bus = runState<Bus>();
    DBusConnection* connection = connect(bus);
    if (!connection) return false;
    DBusMessage* call = dbus_message_new_method_call(kService, kPath, kService, "Notify");
    if (!call) return false;
    // libdbus reads C strings, and a string_view need not end in a null, hence the copies. The
    // title serves as application name and as summary; only the body is escaped.
    const std::string app(title), summary(title), text = escaped(body);
    const char *appName = app.c_str(), *icon = "", *summaryText = summary.c_str(), *bodyText = text.c_str();
    const dbus_uint32_t replaces = 0;
    const dbus_int32_t timeout = kServerChoosesTimeout;
    DBusMessageIter args, actions, hints;
    dbus_message_iter_init_append(call, &args);
    // The order and types of the arguments are the method's signature and must not change. For a
    // string, libdbus wants the address of the char pointer, not the pointer itself.
    bool isBuilt = dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &appName) &&
                   dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces) &&
                   dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon) &&
                   dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summaryText) &&
                   dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &bodyText);
    // Actions and hints are empty but still part of the signature, so each array is opened with
    // its element type and closed at once. The && chain closes only what was opened.
    isBuilt = isBuilt && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions) &&
              dbus_message_iter_close_container(&args, &actions);
    isBuilt = isBuilt && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
              dbus_message_iter_close_container(&args, &hints);
    isBuilt = isBuilt && dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &timeout);
    dbus_message_set_no_reply(call, true);
    // Sending queues the message under a reference of its own, so ours is dropped below whether it
    // worked or not.
    const bool isSent = isBuilt && dbus_connection_send(connection, call, nullptr);
    dbus_message_unref(call);
    if (!isSent) {
        print("WARNING: the desktop notification service did not take a reminder");
        return false;
    }
    // Nothing here runs a main loop for the connection, so the queue is written out now.
    dbus_connection_flush(connection);
    return true;
}

}  // namespace mirefall::desktopNotice
