/*
 * Reduces the system and the device kind to one `Device`.
 */
#pragma once

#include "runtime/platform.h"

namespace drel {

enum class Device { desktop, iPad, iPadRetina, iPhone, iPhone5, iPhoneRetina, android };

constexpr Device scp_device(System os, DeviceKind kind) {
  // The kind counts on iOS alone; a system that is neither iOS nor Android, even an unknown one,
  // becomes `desktop`.
  if (os != System::iOs) return os == System::android ? Device::android : Device::desktop;
  switch (kind) {
    case DeviceKind::iPadRetina:
      return Device::iPadRetina;
    case DeviceKind::iPhone:
      return Device::iPhone;
    case DeviceKind::iPhone5:
      return Device::iPhone5;
    case DeviceKind::iPhoneRetina:
      return Device::iPhoneRetina;
    default:
      return Device::iPad;
  }
}

}  // namespace drel
