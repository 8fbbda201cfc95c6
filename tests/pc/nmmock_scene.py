#!/usr/bin/python3
# Lays out a PC's network in python3-dbusmock's NetworkManager template on the bus at argv[1]:
# a connected wired adapter with DHCP, a USB and a wireless adapter (not wired adapters to us),
# and a wired adapter without cable whose connection profile has a fixed address.
import sys
import dbus

bus = dbus.bus.BusConnection(sys.argv[1])
NM = 'org.freedesktop.NetworkManager'
DEV = NM + '.Device'
WIRED = DEV + '.Wired'
manager = bus.get_object(NM, '/org/freedesktop/NetworkManager')
mock = dbus.Interface(manager, 'org.freedesktop.DBus.Mock')
generic = mock
settings = dbus.Interface(bus.get_object(NM, '/org/freedesktop/NetworkManager/Settings'),
                          NM + '.Settings')


def add_property(path, iface, name, value):
    dbus.Interface(bus.get_object(NM, path), 'org.freedesktop.DBus.Mock').AddProperty(
        iface, name, value)


def address_data(*addresses):
    return dbus.Array([{'address': a, 'prefix': dbus.UInt32(24)} for a in addresses],
                      signature='a{sv}')


def connection(name, ipv4):
    return settings.AddConnection({
        'connection': {'id': name, 'type': '802-3-ethernet'},
        'ipv4': ipv4,
    })


eth0 = mock.AddEthernetDevice('eth0dev', 'eth0', 100)
add_property(eth0, DEV, 'Product', '82574L Gigabit Network Connection')
add_property(eth0, DEV, 'Udi', '/sys/devices/pci0000:00/0000:00:03.0/net/eth0')
mock.SetProperty(eth0, WIRED, 'Carrier', True)
office = connection('Office LAN', {'method': 'auto'})
mock.AddActiveConnection([eth0], office, '/', 'office', dbus.UInt32(2))
generic.AddObject('/org/freedesktop/NetworkManager/IP4Config/1', NM + '.IP4Config', {
    'AddressData': address_data('192.168.1.10', '192.168.1.11'),
    'Gateway': '192.168.1.254',
    'NameserverData': dbus.Array([{'address': '192.168.1.254'}, {'address': '9.9.9.9'}],
                                 signature='a{sv}'),
}, [])
add_property(eth0, DEV, 'Ip4Config', dbus.ObjectPath('/org/freedesktop/NetworkManager/IP4Config/1'))
generic.AddObject('/org/freedesktop/NetworkManager/DHCP4Config/1', NM + '.DHCP4Config', {
    'Options': dbus.Dictionary({'dhcp_server_identifier': '192.168.1.254'}, signature='sv'),
}, [])
add_property(eth0, DEV, 'Dhcp4Config', dbus.ObjectPath('/org/freedesktop/NetworkManager/DHCP4Config/1'))

usb = mock.AddEthernetDevice('usbdev', 'eth1', 100)
add_property(usb, DEV, 'Udi', '/sys/devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0/net/eth1')
mock.AddWiFiDevice('wifidev', 'wlan0', 100)

eth2 = mock.AddEthernetDevice('eth2dev', 'eth2', 20)
fixed = connection('Fixed', {
    'method': 'manual',
    'address-data': address_data('10.0.0.5'),
    'gateway': '10.0.0.1',
    # 10.0.0.1 in network byte order
    'dns': dbus.Array([dbus.UInt32(0x0100000a)], signature='u'),
})
mock.SetProperty(eth2, DEV, 'AvailableConnections', dbus.Array([fixed], signature='o'))
