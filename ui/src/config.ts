/** The values of config/app.json that the page needs, filled in when the page is built. */
declare const __APP__: {
  version: string;
  hosts: { update: string; product: string; home: string };
};

export const { version, hosts } = __APP__;
