/** A hue from 0 to 359, always the same for one revision. */
export function blameHue(revision: string): number {
  return [...revision].reduce((hue, character) => (hue * 31 + character.charCodeAt(0)) % 360, 0);
}
